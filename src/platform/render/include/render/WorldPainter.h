#pragma once
#include <cstdint>
#include <vector>

#include "base/Math.h"

namespace bs {

class Camera;
class Engine;
class Renderer;
class ParticleSystem;
class SpriteRenderer;
class Trail;

// The world pass: every shown sprite, particle system and trail, sorted by
// sorting order, then depth (farther first), then age, seen through the
// camera. Anything wholly off screen is skipped, and so are the rows of a
// sprite that full-width opaque art drawn after it hides (the sky behind the
// ground and the foot of the hills).
class WorldPainter {
public:
    explicit WorldPainter(Renderer& r) : m_r(r) {}
    // cam null: a view centred on the origin, 5 units from centre to top.
    void draw(Engine& e, const Camera* cam) {
        prepare(e, cam);
        drawItems(0, items());
    }
    // The frame's drawables, sorted, and what covers each; then a run of them
    // drawn in order (the renderer keeps a still world's first ones).
    void prepare(Engine& e, const Camera* cam);
    size_t items() const { return m_items.size(); }
    void drawItems(size_t from, size_t to);

private:
    struct Item {
        int order;
        float depth;
        uint64_t age;
        uint32_t index;
        int kind;
        const void* what;
    };
    struct View {
        float cx, cy, ppu, halfW, halfH, screenW, screenH;
        Vec2 toScreen(Vec2 w) const { return {screenW / 2 + (w.x - cx) * ppu, screenH / 2 - (w.y - cy) * ppu}; }
        bool visible(Vec2 c, float radius) const {
            return c.x + radius >= cx - halfW && c.x - radius <= cx + halfW && c.y + radius >= cy - halfH &&
                   c.y - radius <= cy + halfH;
        }
    };
    struct TileRange {
        int i0, i1, j0, j1;  // columns i0..i1-1, rows j0..j1-1
    };
    TileRange visibleTiles(Vec2 centre, float rot, bool fx, bool fy, Vec2 size, Vec2 tile, int nx, int ny) const;
    void sprite(const SpriteRenderer& s);
    void findCovers();
    float coveredFrom(const SpriteRenderer& s, float below) const;
    void particles(const ParticleSystem& p);
    void trail(const Trail& t);
    Renderer& m_r;
    View m_view{};
    std::vector<Item> m_items;
    std::vector<float> m_cover;  // by item: the screen rows from this y down are hidden by opaque art drawn later
};

}  // namespace bs
