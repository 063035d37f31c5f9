#pragma once

#include "Canvas.h"

namespace artgen {

// A cartoon flame standing on `base` (the centre of its round bottom),
// `size` is the radius of that bottom; the tips reach about 2.4 sizes up.
Sdf flameShape(Vec2 base, double size, double lean = 0.0);

struct FlameColours {
    Rgba outer;
    Rgba middle;
    Rgba core;
};

inline constexpr FlameColours kOrangeFlame{{1.0, 0.42, 0.1, 1.0}, {1.0, 0.66, 0.12, 1.0}, {1.0, 0.93, 0.55, 1.0}};

// Glow, outline and three nested tongues.
void drawFlame(Canvas& c, Vec2 base, double size, const FlameColours& colours, double lean = 0.0, bool outline = true);

}  // namespace artgen
