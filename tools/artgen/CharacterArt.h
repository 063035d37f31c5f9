#pragma once

#include "Canvas.h"
#include "CharacterLook.h"

namespace artgen {

// Where a body is, in the 128x128 design space of a character sprite.
struct BodyGeom {
    Sdf sdf;
    Vec2 face;         // centre between the eyes
    double faceScale;  // 1 = standard eye size
    Vec2 head;         // a circle that stands for the head, for ears and hats
    double headR;
};

BodyGeom bodyGeometry(Body body);

Rgba characterInk(const CharacterLook& look);

// Body-surface detail, clipped to the body.
void drawPattern(Canvas& c, const CharacterLook& look, const BodyGeom& g);
// Eyes, mouth and cheeks around `centre`; `clip` keeps bands and masks on the body.
void drawFace(Canvas& c, const CharacterLook& look, const Sdf& clip, Vec2 centre, double scale, bool blink);
// Ears, hats and the like: some sit behind the body, some in front.
void drawTopBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g);
void drawTopFront(Canvas& c, const CharacterLook& look, const BodyGeom& g);
void drawExtraBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g);
void drawExtraFront(Canvas& c, const CharacterLook& look, const BodyGeom& g);

// The whole character in design space (set a transform on `c` to place it).
void drawCharacter(Canvas& c, const CharacterLook& look, bool blink);

}  // namespace artgen
