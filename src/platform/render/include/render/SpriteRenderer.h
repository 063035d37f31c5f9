#pragma once
#include <string>

#include "base/Math.h"
#include "core/AttachedList.h"
#include "core/Component.h"
#include "sprites/SpriteSlot.h"

namespace bs {

// Draws a sprite at its object's position, rotation and scale, tinted by
// color. Sprites are 128 px to a world unit; size, when set, decides the
// world size instead. Among world drawables the lower sortingOrder is drawn
// first, then the greater depth (z), then the older object.
class SpriteRenderer final : public Component {
public:
    BS_TYPE()
    static constexpr float kPixelsPerUnit = 128;
    std::string sprite;  // resource name: assets/sprites/<sprite>.png
    Color color{1, 1, 1, 1};
    Vec2 size;  // world units; (0, 0): the sprite's own size
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    std::string drawMode = "simple";  // simple (stretched), tiled (repeated at the sprite's own size)
    // The sprite's own size: its pixels over this. Backdrops are drawn at
    // twice the density so they stay sharp on the tallest phone screens.
    float pixelsPerUnit = kPixelsPerUnit;
    bool enabled = true;

    void setSprite(const std::string& name) { sprite = name; }
    void setSprite(const SpriteImage& image) {
        sprite = image.name;
        m_image.set(&image);
    }
    // The image the name designates (the placeholder image when missing);
    // null for an empty name.
    const SpriteImage* image() const;
    // World size before the object's scale.
    Vec2 worldSize() const;
    bool tiled() const { return drawMode == "tiled"; }

    void onAttach() override { m_attached.join(this); }
    void onRelease() override { m_attached.leave(); }
    void dumpInto(Json& object) const override;

private:
    SpriteSlot m_image;
    AttachedList<SpriteRenderer> m_attached;
};

}  // namespace bs
