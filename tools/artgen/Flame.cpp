#include "Flame.h"

#include "Style.h"

namespace artgen {

using namespace shape;

Sdf flameShape(Vec2 base, double size, double lean) {
    const double s = size;
    auto at = [&](double x, double y) { return base + Vec2{(x - lean * y) * s, y * s}; };
    const Sdf bottom = circle(base, s);
    const Sdf tongues = roundPolygon(
        {at(-1.0, 0.1), at(-0.78, -1.5), at(-0.3, -1.0), at(0.05, -2.4), at(0.5, -1.15), at(0.85, -1.7), at(1.0, 0.1)},
        s * 0.12);
    return smoothUnite(bottom, tongues, s * 0.45);
}

void drawFlame(Canvas& c, Vec2 base, double size, const FlameColours& colours, double lean, bool outline) {
    const Sdf outer = flameShape(base, size, lean);
    c.fill(grow(outer, size * 0.25), withAlpha(colours.middle, 0.35), size * 0.6);
    if (outline) {
        style::sticker(c, outer, colours.outer, outlineFor(colours.outer), size * 0.16);
    } else {
        c.fill(outer, colours.outer);
    }
    c.fill(flameShape(base + Vec2{0, size * 0.12}, size * 0.7, lean * 0.8), colours.middle);
    c.fill(flameShape(base + Vec2{0, size * 0.3}, size * 0.42, lean * 0.6), colours.core);
    style::gloss(c, base + Vec2{-size * 0.45, -size * 0.55}, size * 0.16, size * 0.1, 0.6);
}

}  // namespace artgen
