#pragma once

#include <functional>
#include <vector>

#include "Vec2.h"

namespace artgen {

// Signed distance to a shape: negative inside, positive outside, in the units
// the shape was built in. Combinators keep it a lower bound of the true
// distance, which is all the rasteriser needs for coverage and tile skipping.
using Sdf = std::function<double(Vec2)>;

namespace shape {

Sdf circle(Vec2 centre, double radius);
Sdf ellipse(Vec2 centre, double rx, double ry);
Sdf roundRect(Vec2 centre, Vec2 half, double radius);
Sdf rect(double x0, double y0, double x1, double y1);
Sdf capsule(Vec2 a, Vec2 b, double radius);
Sdf polygon(std::vector<Vec2> points);
Sdf roundPolygon(std::vector<Vec2> points, double radius);
Sdf star(Vec2 centre, double outer, double inner, int points, double rotation);
Sdf ring(Vec2 centre, double radius, double width);
// Open arc from angle a0 to a1 (radians, clockwise on screen) with round caps.
Sdf arc(Vec2 centre, double radius, double a0, double a1, double width);
Sdf halfPlane(Vec2 point, Vec2 outwardNormal);

Sdf unite(Sdf a, Sdf b);
Sdf unite(std::vector<Sdf> parts);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf smoothUnite(Sdf a, Sdf b, double k);
Sdf grow(Sdf a, double by);
Sdf shell(Sdf a, double width);
Sdf translate(Sdf a, Vec2 by);
Sdf rotateAbout(Sdf a, Vec2 pivot, double angle);
Sdf scaleAbout(Sdf a, Vec2 pivot, double sx, double sy);
Sdf mirrorX(Sdf a, double axis);

}  // namespace shape
}  // namespace artgen
