#include <cmath>

#include "Families.h"
#include "Noise.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

constexpr int kW = 512;
constexpr int kH = 256;

Sdf cloud(Vec2 at, double s) {
    return unite({ellipse(at + Vec2{0, 8 * s}, 46 * s, 14 * s), circle(at + Vec2{-20 * s, 0}, 18 * s),
                  circle(at + Vec2{6 * s, -8 * s}, 24 * s), circle(at + Vec2{28 * s, 2 * s}, 16 * s)});
}

Canvas sky() {
    Canvas c(kW, kH);
    c.fill(rect(0, 0, kW, kH), style::vertical(0, hex(0x56B4FF), kH, hex(0xD4F1FF)));
    c.fill(circle({420, 46}, 26), withAlpha(hex(0xFFF6C8), 0.6), 60);
    c.fill(circle({420, 46}, 22), hex(0xFFF3B0));
    const Vec2 clouds[] = {{70, 60}, {250, 40}, {360, 120}, {150, 150}, {470, 190}};
    const double sizes[] = {1.0, 0.8, 1.2, 0.7, 0.9};
    for (int i = 0; i < 5; ++i) {
        for (int dx = -kW; dx <= kW; dx += kW) {
            const Sdf cl = cloud(clouds[i] + Vec2{static_cast<double>(dx), 0}, sizes[i]);
            c.fill(translate(cl, {0, 6}), withAlpha(hex(0xA9D8F5), 0.6), 4);
            c.fill(cl, withAlpha(kWhite, 0.92), 2);
        }
    }
    return c;
}

Canvas hills() {
    Canvas c(kW, kH);
    auto wave = [](double x, double base, double a1, int p1, double a2, int p2, double phase) {
        return base + a1 * std::sin(x * 2 * kPi * p1 / kW + phase) + a2 * std::sin(x * 2 * kPi * p2 / kW + phase * 2);
    };
    const Sdf back = [&](Vec2 p) { return (wave(p.x, 130, 26, 2, 10, 5, 0.5) - p.y) * 0.7; };
    const Sdf front = [&](Vec2 p) { return (wave(p.x, 180, 22, 3, 8, 7, 2.0) - p.y) * 0.7; };
    c.fill(back, style::vertical(90, hex(0x9BDDB0), kH, hex(0x7BC89A)));
    c.fill(front, style::vertical(150, hex(0x66C96B), kH, hex(0x4DAE5A)));
    c.fill([&](Vec2 p) { return std::abs(p.y - wave(p.x, 180, 22, 3, 8, 7, 2.0) - 3) - 3; }, hex(0x8FE07A));
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 85.0;
        const double y = wave(x, 180, 22, 3, 8, 7, 2.0);
        c.fill(rect(x - 3, y - 14, x + 3, y + 6), hex(0x7A5230));
        c.fill(circle({x, y - 22}, 14), hex(0x3E9E4A));
        c.fill(circle({x - 4, y - 26}, 7), withAlpha(hex(0x6FCF6A), 0.8));
    }
    return c;
}

}  // namespace

void addBackdrops(SpriteSet& set) {
    set.beginGroup("Backgrounds",
                   "512x256 layers behind the level, both tile sideways; scale them to the view height and scroll "
                   "`hills` faster than `background_sky` for parallax.");
    set.add("background_sky", "blue sky gradient with a soft sun and clouds", sky());
    set.add("hills", "two rows of green hills with round trees, transparent above", hills());
}

}  // namespace artgen
