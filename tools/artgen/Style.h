#pragma once

#include "Canvas.h"

namespace artgen {

// Shared drawing habits: a dark sticker outline, a shade crescent on the
// lower right and a gloss on the upper left, light from the top left.
namespace style {

inline constexpr double kOutline = 5.0;

// Shape and rim in one go.
void sticker(Canvas& c, const Sdf& s, Rgba fill, Rgba ink, double width = kOutline);
void sticker(Canvas& c, const Sdf& s, const Paint& fill, Rgba ink, double width = kOutline);
// The part of `s` not covered by `s` moved by `offset`: a crescent on the far side.
void crescent(Canvas& c, const Sdf& s, Rgba colour, Vec2 offset);
// Shade on the lower right and a soft light rim on the upper left.
void shadeAndLight(Canvas& c, const Sdf& s, Rgba base, double amount = 1.0);
void gloss(Canvas& c, Vec2 at, double rx, double ry, double alpha = 0.75);
// A blurred dark ellipse under an object.
void dropShadow(Canvas& c, Vec2 centre, double rx, double ry, double alpha = 0.25);

Paint vertical(double y0, Rgba top, double y1, Rgba bottom);
Paint horizontal(double x0, Rgba left, double x1, Rgba right);
Paint radial(Vec2 centre, double radius, Rgba inner, Rgba outer);

}  // namespace style
}  // namespace artgen
