#pragma once

#include <cstdint>

#include "Vec2.h"

namespace artgen {

// Straight (not premultiplied) colour, every channel 0..1.
struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

inline Rgba rgb(double r, double g, double b, double a = 1.0) { return {r, g, b, a}; }

inline Rgba hex(std::uint32_t rrggbb, double a = 1.0) {
    return {((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0, a};
}

inline Rgba mix(Rgba p, Rgba q, double t) {
    return {lerp(p.r, q.r, t), lerp(p.g, q.g, t), lerp(p.b, q.b, t), lerp(p.a, q.a, t)};
}

inline Rgba withAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

inline double luminance(Rgba c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// The one ink every outline leans towards, so all sprites share a look.
inline constexpr Rgba kInk{0.165, 0.133, 0.235, 1.0};
inline constexpr Rgba kWhite{1.0, 1.0, 1.0, 1.0};
inline constexpr Rgba kBlack{0.0, 0.0, 0.0, 1.0};

// Darker shade that keeps some hue (towards the ink, not plain black).
inline Rgba darker(Rgba c, double t) { return mix(c, withAlpha(kInk, c.a), t); }
inline Rgba lighter(Rgba c, double t) { return mix(c, withAlpha(kWhite, c.a), t); }

// Outline colour for a fill: mostly ink with a hint of the fill's hue.
inline Rgba outlineFor(Rgba c) { return mix(kInk, c, 0.22); }

}  // namespace artgen
