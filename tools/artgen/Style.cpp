#include "Style.h"

namespace artgen::style {

void sticker(Canvas& c, const Sdf& s, Rgba fill, Rgba ink, double width) { c.outlined(s, fill, ink, width); }

void sticker(Canvas& c, const Sdf& s, const Paint& fill, Rgba ink, double width) { c.outlined(s, fill, ink, width); }

void crescent(Canvas& c, const Sdf& s, Rgba colour, Vec2 offset) {
    c.fill(shape::subtract(s, shape::translate(s, offset)), colour);
}

void shadeAndLight(Canvas& c, const Sdf& s, Rgba base, double amount) {
    crescent(c, s, withAlpha(darker(base, 0.22), base.a * amount), {-6, -7});
    crescent(c, s, withAlpha(lighter(base, 0.35), base.a * 0.8 * amount), {3, 4});
}

void gloss(Canvas& c, Vec2 at, double rx, double ry, double alpha) {
    c.fill(shape::rotateAbout(shape::ellipse(at, rx, ry), at, -0.6), withAlpha(kWhite, alpha));
}

void dropShadow(Canvas& c, Vec2 centre, double rx, double ry, double alpha) {
    c.fill(shape::ellipse(centre, rx, ry), withAlpha(kInk, alpha), ry * 0.9);
}

Paint vertical(double y0, Rgba top, double y1, Rgba bottom) {
    return [=](Vec2 p) { return mix(top, bottom, clamp01((p.y - y0) / (y1 - y0))); };
}

Paint horizontal(double x0, Rgba left, double x1, Rgba right) {
    return [=](Vec2 p) { return mix(left, right, clamp01((p.x - x0) / (x1 - x0))); };
}

Paint radial(Vec2 centre, double radius, Rgba inner, Rgba outer) {
    return [=](Vec2 p) { return mix(inner, outer, clamp01(length(p - centre) / radius)); };
}

}  // namespace artgen::style
