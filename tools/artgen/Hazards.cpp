#include <cmath>

#include "Families.h"
#include "Noise.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

constexpr Rgba kSteel{0.78, 0.82, 0.9, 1.0};

Canvas spikes() {
    Canvas c(128, 128);
    const Rgba ink = outlineFor(kSteel);
    for (int i = 0; i < 3; ++i) {
        const double x = 22 + i * 42;
        const Sdf s = roundPolygon({{x - 20, 112}, {x + 20, 112}, {x, 14}}, 2.5);
        style::sticker(c, s, kSteel, ink, 4.5);
        c.fill(intersect(s, polygon({{x, 14}, {x + 20, 112}, {x, 112}})), darker(kSteel, 0.22));
        c.fill(intersect(s, capsule({x - 5, 90}, {x - 1.5, 34}, 2)), withAlpha(kWhite, 0.7));
    }
    const Sdf base = roundRect({64, 116}, {62, 10}, 5);
    style::sticker(c, base, hex(0x5B5F73), kInk, 4);
    c.fill(intersect(base, rect(0, 106, 128, 110)), hex(0x7C8197));
    return c;
}

Canvas saw() {
    Canvas c(128, 128);
    const Vec2 o{64, 64};
    std::vector<Vec2> teeth;
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        teeth.push_back(o + polar(60, a));
        teeth.push_back(o + polar(46, a + 2 * kPi / n * 0.75));
    }
    const Sdf blade = polygon(teeth);
    style::sticker(c, blade, style::radial({52, 50}, 70, lighter(kSteel, 0.4), darker(kSteel, 0.1)), outlineFor(kSteel),
                   4);
    c.fill(shell(circle(o, 36), 3), darker(kSteel, 0.25));
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6;
        c.fill(circle(o + polar(24, a), 4.5), darker(kSteel, 0.3));
    }
    style::sticker(c, circle(o, 12), hex(0xE8383D), kInk, 4);
    c.fill(circle(o, 4), darker(hex(0xE8383D), 0.4));
    c.fill(intersect(blade, arc(o, 44, kPi * 1.1, kPi * 1.45, 5)), withAlpha(kWhite, 0.6));
    return c;
}

Canvas lava() {
    // Tiles sideways: the surface wave repeats every 64 px.
    Canvas c(128, 128);
    auto surface = [](double x) {
        return 26 + 5 * std::sin(x * 2 * kPi / 64.0) + 2 * std::sin(x * 2 * kPi / 32.0 + 1.0);
    };
    const Sdf pool = [surface](Vec2 p) { return (surface(p.x) - p.y) * 0.8; };
    c.fill(intersect(pool, rect(0, 0, 128, 128)), [](Vec2 p) {
        const double n = valueNoiseWrap({p.x / 16.0, p.y / 16.0}, 8, 0, 43);
        return mix(mix(hex(0xFF8A1E), hex(0xC2261A), clamp01((p.y - 30) / 90)), hex(0xFFB23E), n * 0.35);
    });
    const Sdf crust = [surface](Vec2 p) { return std::abs(p.y - surface(p.x) - 3) - 4; };
    c.fill(intersect(crust, rect(0, 0, 128, 128)), hex(0xFFE14A));
    Scatter r(47);
    for (int i = 0; i < 7; ++i) {
        const Vec2 p{r.range(10, 118), r.range(50, 116)};
        const double rad = r.range(3, 7);
        c.fill(circle(p, rad), withAlpha(hex(0xFFD23E), 0.8));
        c.fill(circle(p + Vec2{-rad * 0.3, -rad * 0.3}, rad * 0.35), withAlpha(kWhite, 0.7));
    }
    c.fill(circle({40, 14}, 5), hex(0xFFB23E));
    c.fill(circle({92, 10}, 3.5), hex(0xFFB23E));
    return c;
}

Canvas beam() {
    // A horizontal laser; tiles sideways.
    Canvas c(256, 64);
    const Rgba red = hex(0xFF2E4D);
    c.fill(rect(-10, 22, 266, 42), withAlpha(red, 0.55), 20);
    c.fill(rect(-10, 24, 266, 40), red);
    for (int i = 0; i < 8; ++i) {
        const double x = i * 32.0 + 16;
        c.fill(ellipse({x, 32}, 12, 5), withAlpha(hex(0xFFB3C0), 0.6), 3);
    }
    c.fill(rect(-10, 28.5, 266, 35.5), hex(0xFFE8EC));
    return c;
}

Canvas balloon() {
    // 0.5 by 0.75 units: the balloon in the top two thirds, its string below.
    Canvas c(64, 96);
    const Rgba red = hex(0xF0404E);
    const Sdf body = ellipse({32, 30}, 24, 28);
    c.fill(capsule({32, 60}, {28, 74}, 1.4), hex(0x5A4A4A));
    c.fill(capsule({28, 74}, {34, 92}, 1.4), hex(0x5A4A4A));
    style::sticker(c, polygon({{27, 62}, {37, 62}, {32, 55}}), darker(red, 0.15), kInk, 2.5);
    style::sticker(c, body, style::radial({24, 20}, 40, lighter(red, 0.35), darker(red, 0.2)), kInk, 3.5);
    c.fill(ellipse({22, 17}, 6, 9), withAlpha(kWhite, 0.7), 2);
    c.fill(circle({19, 31}, 2.5), withAlpha(kWhite, 0.5), 1);
    return c;
}

}  // namespace

void addHazards(SpriteSet& set) {
    set.beginGroup("Hazards", "Objects that kill the character; 128 px per world unit.");
    set.add("spikes", "three steel spikes on a base; the base is the bottom 20 px", spikes());
    set.add("saw", "a spinning saw blade with a red hub (rotate it)", saw());
    set.add("lava", "lava pool surface, transparent above the waves; tiles sideways", lava());
    set.add("beam", "red laser beam, 2 units long and 0.5 high; tiles sideways", beam());
    set.beginGroup("Breakables", "Small objects a fire projectile removes; 128 px per world unit.");
    set.add("balloon", "red balloon on a string, 0.5 by 0.75 units; the balloon fills the top two thirds", balloon());
}

}  // namespace artgen
