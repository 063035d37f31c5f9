#include <cmath>

#include "Families.h"
#include "Noise.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

// The sky holds only what stretches without an edge (a gradient and the
// sun's glow): it is drawn about forty times its size, and small enough to
// share an atlas page with the sprites instead of a texture of its own. What
// has edges (clouds, hills) is drawn at twice the sprites' density, 256 px a
// unit, and repeats sideways, so the tallest phone screens (1440 px over the
// levels' 7.5 units) never stretch it.
constexpr int kSkyW = 128;
constexpr int kSkyH = 64;
constexpr double kDensity = 2;
constexpr int kHillsW = 1024;
constexpr int kHillsH = 512;
constexpr int kCloudsW = 2048;
constexpr int kCloudsH = 320;  // no more than the clouds take: every row is blended

Sdf cloud(Vec2 at, double s) {
    return unite({ellipse(at + Vec2{0, 8 * s}, 46 * s, 14 * s), circle(at + Vec2{-20 * s, 0}, 18 * s),
                  circle(at + Vec2{6 * s, -8 * s}, 24 * s), circle(at + Vec2{28 * s, 2 * s}, 16 * s)});
}

Canvas sky() {
    Canvas c(kSkyW, kSkyH);
    c.fill(rect(0, 0, kSkyW, kSkyH), style::vertical(0, hex(0x56B4FF), kSkyH, hex(0xD4F1FF)));
    c.fill(circle({105, 11.5}, 2.5), withAlpha(hex(0xFFF6C8), 0.7), 17.5);
    return c;
}

// A band of clouds that repeats sideways without a seam: each cloud is drawn
// again one width to the left and right.
Canvas clouds() {
    Canvas c(kCloudsW, kCloudsH);
    const Vec2 at[] = {{180, 118}, {640, 58}, {1000, 228}, {1380, 98}, {1760, 268}, {1930, 78}};
    const double sizes[] = {2.2, 1.6, 2.6, 1.9, 1.4, 1.5};
    for (int i = 0; i < 6; ++i) {
        for (int dx = -kCloudsW; dx <= kCloudsW; dx += kCloudsW) {
            const Sdf cl = cloud(at[i] + Vec2{static_cast<double>(dx), 0}, sizes[i]);
            c.fill(translate(cl, {0, 6 * kDensity}), withAlpha(hex(0xA9D8F5), 0.6), 4 * kDensity);
            c.fill(cl, withAlpha(kWhite, 0.92), 2 * kDensity);
        }
    }
    return c;
}

Canvas hills() {
    Canvas c(kHillsW, kHillsH);
    const double k = kDensity;
    auto wave = [](double x, double base, double a1, int p1, double a2, int p2, double phase) {
        return base + a1 * std::sin(x * 2 * kPi * p1 / kHillsW + phase) +
               a2 * std::sin(x * 2 * kPi * p2 / kHillsW + phase * 2);
    };
    auto backWave = [&](double x) { return wave(x, 130 * k, 26 * k, 2, 10 * k, 5, 0.5); };
    auto frontWave = [&](double x) { return wave(x, 180 * k, 22 * k, 3, 8 * k, 7, 2.0); };
    const Sdf back = [&](Vec2 p) { return (backWave(p.x) - p.y) * 0.7; };
    const Sdf front = [&](Vec2 p) { return (frontWave(p.x) - p.y) * 0.7; };
    c.fill(back, style::vertical(90 * k, hex(0x9BDDB0), kHillsH, hex(0x7BC89A)));
    c.fill(front, style::vertical(150 * k, hex(0x66C96B), kHillsH, hex(0x4DAE5A)));
    c.fill([&](Vec2 p) { return std::abs(p.y - frontWave(p.x) - 3 * k) - 3 * k; }, hex(0x8FE07A));
    // Six trees a tile, evenly spaced, so the spacing holds across the seam.
    for (int i = 0; i < 6; ++i) {
        const double x = (40 + i * 512.0 / 6) * k;
        const double y = frontWave(x);
        c.fill(rect(x - 3 * k, y - 14 * k, x + 3 * k, y + 6 * k), hex(0x7A5230));
        c.fill(circle({x, y - 22 * k}, 14 * k), hex(0x3E9E4A));
        c.fill(circle({x - 4 * k, y - 26 * k}, 7 * k), withAlpha(hex(0x6FCF6A), 0.8));
    }
    return c;
}

}  // namespace

void addBackdrops(SpriteSet& set) {
    set.beginGroup("Backgrounds",
                   "Layers behind the level. `background_sky` (128x64) is a gradient with the sun's glow, nothing "
                   "with an edge, so it can be stretched to any view. `clouds` (2048x320) and `hills` (1024x512) "
                   "are drawn at 256 px a unit (`pixelsPerUnit` 256 on a sprite, `tiled` on a UI image) and repeat "
                   "sideways without a seam.");
    set.add("background_sky", "blue sky gradient with the soft glow of the sun", sky());
    set.add("clouds", "a band of white clouds, transparent around them, repeating sideways", clouds());
    set.add("hills", "two rows of green hills with round trees, transparent above, repeating sideways", hills());
}

}  // namespace artgen
