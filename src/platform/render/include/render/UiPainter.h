#pragma once
#include <vector>

#include "base/Math.h"
#include "render/Texture.h"

namespace bs {

class Button;
class Engine;
class GameObject;
class Image;
class Label;
class Renderer;
class Slider;
class Ui;
struct SpriteImage;
struct TextBlock;

// The UI pass: every shown element in the UI's draw order (the order its
// hit-testing follows), each element's image, then slider, then label. A
// button that is not interactable, or held down, tints itself and
// everything below it.
class UiPainter {
public:
    explicit UiPainter(Renderer& r) : m_r(r) {}
    // The frame's elements in draw order; the index of the last one with an
    // opaque draw over the whole output, which hides the world and every
    // element before it; -1 when none does. Only the elements from it on
    // are looked at (their textures made).
    int findCover(Engine& e);
    // The elements from `from` on, in the order findCover() found.
    void draw(Engine& e, size_t from);

private:
    void element(const Ui& ui, const GameObject& o);
    Color tintOf(const GameObject& o) const;
    void image(const Image& im, Rect r, Color tint, float degrees, Vec2 pivot, float scale);
    void tiles(const Texture& tex, const SpriteImage& si, Rect r, Color c, float scale);
    void partial(const Image& im, Rect r, Color c, float amount);
    void radial(const Texture& tex, Rect r, Color c, float amount);
    void slider(const Slider& s, Rect r, Color tint, float scale);
    void label(const Label& l, Rect r, Color tint, float canvasScale, Vec2 localScale);
    void glyphs(const TextBlock& b, Vec2 at, Vec2 scale, Color c);
    Renderer& m_r;
    std::vector<GameObject*> m_order;
    const Button* m_held = nullptr;
};

}  // namespace bs
