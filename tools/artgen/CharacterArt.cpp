#include "CharacterArt.h"

#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

Rgba feetColour(const CharacterLook& look) {
    switch (look.id) {
        case 107:
        case 114:
        case 127:
        case 128:
            return look.accent;
        case 117:
            return hex(0x8A93A3);
        case 132:
            return hex(0x9AA4B5);
        default:
            return darker(look.main, 0.28);
    }
}

}  // namespace

void drawCharacter(Canvas& c, const CharacterLook& look, bool blink) {
    const BodyGeom g = bodyGeometry(look.body);
    const Rgba ink = characterInk(look);

    drawExtraBehind(c, look, g);
    drawTopBehind(c, look, g);
    if (look.feet) {
        for (int side = -1; side <= 1; side += 2) {
            style::sticker(c, ellipse({64 + side * 17.0, 118}, 12, 7), feetColour(look), ink, 4);
        }
    }
    style::sticker(c, g.sdf, look.main, ink);
    drawPattern(c, look, g);
    style::shadeAndLight(c, g.sdf, look.main);
    style::gloss(c, g.head + Vec2{-g.headR * 0.5, -g.headR * 0.55}, 7, 4.5, 0.7);
    drawFace(c, look, g.sdf, g.face, g.faceScale, blink);
    drawTopFront(c, look, g);
    drawExtraFront(c, look, g);
}

}  // namespace artgen
