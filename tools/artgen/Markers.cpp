#include <cmath>

#include "Families.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

void pole(Canvas& c, double x, double y0, double y1, Rgba a, Rgba b) {
    const Sdf p = roundRect({x, (y0 + y1) / 2}, {7, (y1 - y0) / 2}, 7);
    style::sticker(c, p, a, kInk, 4);
    for (double y = y0 + 8; y < y1 - 8; y += 24)
        c.fill(intersect(p, polygon({{x - 8, y}, {x + 8, y - 8}, {x + 8, y + 4}, {x - 8, y + 12}})), b);
    c.fill(intersect(p, rect(x - 5, y0, x - 2, y1)), withAlpha(kWhite, 0.45));
}

Canvas gate() {
    // A score gate: two posts and a banner with a star; the middle stays clear.
    Canvas c(128, 256);
    c.fill(rect(18, 40, 110, 246), withAlpha(hex(0xFFF3A0), 0.18));
    for (int i = 0; i < 6; ++i) c.fill(star({34.0 + (i % 3) * 30, 90.0 + i * 26}, 5, 2, 4, 0), withAlpha(kWhite, 0.7));
    pole(c, 12, 20, 250, hex(0x3D8BFF), kWhite);
    pole(c, 116, 20, 250, hex(0x3D8BFF), kWhite);
    const Sdf banner = roundRect({64, 30}, {58, 18}, 9);
    style::sticker(c, banner, hex(0xFFC21E), kInk, 4);
    c.fill(intersect(banner, rect(0, 12, 128, 20)), lighter(hex(0xFFC21E), 0.35));
    style::sticker(c, star({64, 30}, 15, 7, 5, 0), kWhite, kInk, 3);
    for (int side = -1; side <= 1; side += 2)
        style::sticker(c, star({64 + side * 34.0, 30}, 6, 3, 5, 0), kWhite, kInk, 2.5);
    return c;
}

Canvas finish() {
    // The finish line: a checkered banner hanging between two posts.
    Canvas c(128, 256);
    const Sdf cloth = [](Vec2 p) {
        const double wave = 3 * std::sin(p.y / 256.0 * 2 * kPi * 2);
        return std::max(std::abs(p.x - 64 - wave) - 40, std::abs(p.y - 132) - 114);
    };
    style::sticker(
        c, cloth,
        [](Vec2 p) {
            const double wave = 3 * std::sin(p.y / 256.0 * 2 * kPi * 2);
            const int cx = static_cast<int>(std::floor((p.x - 24 - wave) / 20));
            const int cy = static_cast<int>(std::floor((p.y - 18) / 20));
            return ((cx + cy) % 2 == 0) ? kWhite : hex(0x2E2A33);
        },
        kInk, 4);
    c.fill(intersect(cloth, rect(0, 0, 128, 256)), [](Vec2 p) {
        const double shade = 0.5 + 0.5 * std::sin(p.y / 256.0 * 2 * kPi * 2);
        return withAlpha(kInk, 0.18 * shade);
    });
    pole(c, 14, 8, 252, hex(0xE8383D), kWhite);
    pole(c, 114, 8, 252, hex(0xE8383D), kWhite);
    style::sticker(c, circle({14, 10}, 8), hex(0xFFC21E), kInk, 3);
    style::sticker(c, circle({114, 10}, 8), hex(0xFFC21E), kInk, 3);
    return c;
}

Canvas endMarker() {
    // A flag on a pole standing on a stone base: marks the end of the course.
    Canvas c(128, 256);
    style::dropShadow(c, {64, 246}, 44, 7, 0.25);
    style::sticker(c, roundRect({40, 132}, {5, 104}, 5), hex(0xD9DEE8), kInk, 4);
    style::sticker(c, circle({40, 24}, 9), hex(0xFFC21E), kInk, 3.5);
    const Sdf flag = [](Vec2 p) {
        const double wave = 5 * std::sin((p.x - 44) / 80.0 * 2 * kPi);
        const double top = 40 + wave;
        const double bottom = 104 + wave - (p.x - 44) * 0.12;
        return std::max({44 - p.x, p.x - 120, top - p.y, p.y - bottom});
    };
    style::sticker(c, flag, hex(0xE8383D), kInk, 4);
    c.fill(intersect(flag, [](Vec2 p) { return 5 * std::sin((p.x - 44) / 80.0 * 2 * kPi) + 62 - p.y; }),
           lighter(hex(0xE8383D), 0.15));
    style::sticker(c, star({82, 70}, 15, 7, 5, 0.1), hex(0xFFD23E), kInk, 3);
    const Sdf base = roundRect({40, 238}, {30, 12}, 6);
    style::sticker(c, base, hex(0x9AA4B5), kInk, 4);
    c.fill(intersect(base, rect(0, 226, 128, 231)), lighter(hex(0x9AA4B5), 0.4));
    return c;
}

}  // namespace

void addMarkers(SpriteSet& set) {
    set.beginGroup("Gates and level end", "Tall markers, one world unit wide and two high (128x256, 128 px per unit).");
    set.add("gate", "score gate: two striped posts under a star banner; see-through middle", gate());
    set.add("finish", "finish line: checkered banner between two posts", finish());
    set.add("endmarker", "end-of-course flag on a pole with a stone base", endMarker());
}

}  // namespace artgen
