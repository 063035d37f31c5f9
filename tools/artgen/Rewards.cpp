#include <cmath>

#include "Families.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

constexpr Rgba kBox{0.94, 0.27, 0.24, 1.0};
constexpr Rgba kRibbon{1.0, 0.82, 0.24, 1.0};

Canvas sunburst() {
    Canvas c(256, 256);
    const Vec2 o{128, 128};
    const int rays = 16;
    const Paint fadeOut = [o](Vec2 p) {
        return withAlpha(hex(0xFFF6C8), 0.85 * (1.0 - clamp01(length(p - o) / 128.0)));
    };
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * kPi * i / rays;
        const double w = kPi / rays * 0.55;
        c.fill(polygon({o, o + polar(190, a - w), o + polar(190, a + w)}), fadeOut);
    }
    c.fill(circle(o, 40), withAlpha(hex(0xFFFBE6), 0.8), 40);
    return c;
}

void boxBase(Canvas& c, double top) {
    const Sdf body = roundRect({128, (top + 236) / 2}, {84, (236 - top) / 2}, 10);
    style::sticker(c, body, kBox, kInk, 6);
    c.fill(subtract(body, translate(body, {-10, 0})), darker(kBox, 0.18));
    c.fill(intersect(body, rect(112, 0, 144, 256)), kRibbon);
    c.fill(intersect(body, rect(136, 0, 144, 256)), darker(kRibbon, 0.2));
    c.fill(intersect(body, rect(0, top, 256, top + 10)), withAlpha(kInk, 0.25));
}

void lid(Canvas& c, Vec2 centre, double angle) {
    const Sdf l = rotateAbout(roundRect(centre, {96, 24}, 10), centre, angle);
    style::sticker(c, l, lighter(kBox, 0.1), kInk, 6);
    c.fill(intersect(l, rotateAbout(rect(centre.x - 16, centre.y - 40, centre.x + 16, centre.y + 40), centre, angle)),
           kRibbon);
    c.fill(intersect(l, rotateAbout(rect(centre.x - 96, centre.y - 24, centre.x + 96, centre.y - 16), centre, angle)),
           withAlpha(kWhite, 0.3));
}

void bow(Canvas& c, Vec2 knot, double angle) {
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 loop = knot + rotate({side * 30.0, -18}, angle);
        style::sticker(c, rotateAbout(ellipse(loop, 32, 18), loop, angle + side * 0.5), kRibbon, kInk, 6);
        c.fill(rotateAbout(ellipse(loop + rotate({side * 4.0, 2}, angle), 16, 7), loop, angle + side * 0.5),
               darker(kRibbon, 0.25));
    }
    style::sticker(c, circle(knot, 14), kRibbon, kInk, 5);
    style::gloss(c, knot + Vec2{-4, -5}, 4, 2.5, 0.7);
}

Canvas giftbox() {
    Canvas c(256, 256);
    style::dropShadow(c, {128, 238}, 96, 10, 0.25);
    boxBase(c, 112);
    lid(c, {128, 100}, 0);
    bow(c, {128, 66}, 0);
    style::gloss(c, {62, 90}, 12, 5, 0.6);
    return c;
}

Canvas giftboxOpen() {
    Canvas c(256, 256);
    const Vec2 o{128, 130};
    for (int i = 0; i < 9; ++i) {
        const double a = -kPi / 2 + (i - 4) * 0.22;
        c.fill(polygon({o, o + polar(150, a - 0.06), o + polar(150, a + 0.06)}), withAlpha(hex(0xFFF3A0), 0.55), 6);
    }
    c.fill(circle({128, 120}, 40), withAlpha(hex(0xFFF6C8), 0.8), 40);
    style::dropShadow(c, {128, 238}, 96, 10, 0.25);
    boxBase(c, 132);
    c.fill(roundRect({128, 134}, {82, 8}, 6), darker(kBox, 0.45));
    lid(c, {116, 58}, -0.35);
    bow(c, {104, 26}, -0.35);
    for (Vec2 p : {Vec2{200, 70}, Vec2{60, 118}, Vec2{178, 20}, Vec2{224, 118}}) c.fill(star(p, 11, 4, 4, 0), kWhite);
    return c;
}

}  // namespace

void addRewards(SpriteSet& set) {
    set.beginGroup("Gift-box reward", "The gift-box panel, 256x256 each, drawn at any size.");
    set.add("sunburst", "pale radial rays fading out, for behind the reward (rotate it slowly)", sunburst());
    set.add("giftbox", "closed red gift box with a gold bow", giftbox());
    set.add("giftbox_open", "the same box opened, lid flying off, light rising", giftboxOpen());
}

}  // namespace artgen
