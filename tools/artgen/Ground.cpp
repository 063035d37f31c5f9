#include "Ground.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Noise.h"

namespace artgen {

using namespace shape;

namespace {

constexpr double kTile = 128;

// Draws at p and at its copies one tile away, so a detail cut by an edge goes
// on at the opposite edge.
template <class Draw>
void wrapped(Vec2 p, Draw&& draw) {
    for (double dy = -kTile; dy <= kTile; dy += kTile)
        for (double dx = -kTile; dx <= kTile; dx += kTile) draw(p + Vec2{dx, dy});
}

void pebbles(Canvas& c, const GroundLook& g, double yMin, Scatter& r) {
    for (int i = 0; i < g.count; ++i) {
        const Vec2 p{r.range(0, kTile), r.range(yMin, 124)};
        const double rx = r.range(4, 8);
        const double ry = rx * r.range(0.55, 0.8);
        wrapped(p, [&](Vec2 q) {
            c.fill(ellipse(q, rx, ry), darker(g.soil, 0.28));
            c.fill(ellipse(q + Vec2{-1, -1}, rx * 0.7, ry * 0.6), lighter(g.soil, 0.15));
        });
    }
}

void grains(Canvas& c, const GroundLook& g, double yMin, Scatter& r) {
    for (int i = 0; i < g.count; ++i) {
        const Vec2 p{r.range(0, kTile), r.range(yMin, 126)};
        const double radius = r.range(0.8, 1.7);
        const Rgba col = i % 3 == 0 ? mix(g.soil, g.accent, 0.7) : darker(g.soil, 0.22);
        wrapped(p, [&](Vec2 q) { c.fill(circle(q, radius), col); });
    }
}

void shards(Canvas& c, const GroundLook& g, double yMin, Scatter& r) {
    for (int i = 0; i < g.count; ++i) {
        const Vec2 a{r.range(0, kTile), r.range(yMin, 120)};
        const Vec2 b = a + Vec2{r.range(10, 22), r.range(-8, 8)};
        const Vec2 e = b + Vec2{r.range(-4, 10), r.range(6, 14)};
        wrapped(a, [&](Vec2 q) {
            const Vec2 d = q - a;
            c.fill(unite(capsule(q, b + d, 1.1), capsule(b + d, e + d, 1.1)), darker(g.soil, 0.45));
        });
        const Vec2 s{r.range(0, kTile), r.range(yMin, 122)};
        const double k = r.range(3, 6);
        wrapped(s, [&](Vec2 q) {
            const Sdf chip = roundPolygon({q + Vec2{-k, k * 0.6}, q + Vec2{0, -k}, q + Vec2{k, k * 0.4}}, 0.8);
            c.fill(grow(chip, 1.2), darker(g.soil, 0.3));
            c.fill(chip, mix(g.soil, g.accent, 0.45));
        });
    }
}

void frost(Canvas& c, const GroundLook& g, double yMin, Scatter& r) {
    for (int i = 0; i < g.count; ++i) {
        const Vec2 p{r.range(0, kTile), r.range(yMin, 122)};
        const double len = r.range(6, 14);
        const double slant = r.range(-0.5, 0.5);
        wrapped(p, [&](Vec2 q) {
            c.fill(capsule(q, q + Vec2{len, slant * len}, 1.3), withAlpha(g.accent, 0.8));
            c.fill(circle(q + Vec2{len * 0.5, slant * len * 0.5 + 4}, 2.2), darker(g.soil, 0.2));
        });
    }
}

void moss(Canvas& c, const GroundLook& g, double yMin, Scatter& r) {
    for (int i = 0; i < g.count; ++i) {
        const Vec2 p{r.range(0, kTile), r.range(yMin, 122)};
        const double s = r.range(4, 7);
        wrapped(p, [&](Vec2 q) {
            const Sdf patch =
                unite({circle(q, s), circle(q + Vec2{s, 1}, s * 0.7), circle(q + Vec2{-s * 0.8, 1.5}, s * 0.6)});
            c.fill(grow(patch, 1.5), darker(g.accent, 0.35));
            c.fill(patch, g.accent);
            c.fill(circle(q + Vec2{-1, -2}, s * 0.45), lighter(g.accent, 0.25));
        });
        const Vec2 stone{r.range(0, kTile), r.range(yMin, 124)};
        wrapped(stone, [&](Vec2 q) { c.fill(ellipse(q, 3.5, 2.4), darker(g.soil, 0.3)); });
    }
}

// Each look reads against the character, blocks, hazards and the HUD: mid
// tones, never so dark that spikes or a dark skin vanish on it.
const std::array<GroundLook, 6> kLooks{{
    {"ground",
     "soil with pebbles, tiles both ways",
     {0.69, 0.45, 0.27, 1},
     {0.69, 0.45, 0.27, 1},
     0.12,
     0,
     pebbles,
     9,
     5},
    {"ground_sand",
     "pale sand with fine grains, tiles both ways",
     {0.88, 0.74, 0.48, 1},
     {1.0, 0.95, 0.8, 1},
     0.08,
     0,
     grains,
     70,
     11},
    {"ground_clay",
     "red clay in strata with pebbles, tiles both ways",
     {0.72, 0.34, 0.24, 1},
     {0.72, 0.34, 0.24, 1},
     0.1,
     0.12,
     pebbles,
     6,
     23},
    {"ground_basalt",
     "dark basalt with cracks and glinting shards, tiles both ways",
     {0.36, 0.34, 0.4, 1},
     {0.62, 0.6, 0.7, 1},
     0.14,
     0,
     shards,
     7,
     31},
    {"ground_frost",
     "frozen pale blue-grey earth with rime streaks, tiles both ways",
     {0.7, 0.78, 0.85, 1},
     {0.96, 0.99, 1.0, 1},
     0.1,
     0,
     frost,
     10,
     43},
    {"ground_moss",
     "dark loam with moss patches, tiles both ways",
     {0.45, 0.32, 0.22, 1},
     {0.42, 0.62, 0.24, 1},
     0.12,
     0,
     moss,
     8,
     57},
}};

}  // namespace

std::span<const GroundLook> groundLooks() { return kLooks; }

const GroundLook& soilLook() { return kLooks.front(); }

Paint groundPaint(const GroundLook& look) {
    return [look](Vec2 p) {
        const double n = valueNoiseWrap({p.x / 16.0, p.y / 16.0}, 8, 8, 3);
        Rgba col = mix(look.soil, darker(look.soil, look.shade), n);
        if (look.bands > 0) {
            // Two strata a tile, bent by the noise so the lines are not ruled.
            const double wave = std::sin((p.y + 10.0 * n) * std::numbers::pi / 32.0);
            col = wave > 0 ? darker(col, look.bands * wave) : lighter(col, -0.5 * look.bands * wave);
        }
        return col;
    };
}

void groundDetails(Canvas& c, const GroundLook& look, double yMin, std::uint32_t seed) {
    Scatter r(seed);
    look.detail(c, look, yMin, r);
}

Canvas groundTile(const GroundLook& look) {
    Canvas c(static_cast<int>(kTile), static_cast<int>(kTile));
    c.fill(rect(0, 0, kTile, kTile), groundPaint(look));
    groundDetails(c, look, 4, look.seed);
    return c;
}

}  // namespace artgen
