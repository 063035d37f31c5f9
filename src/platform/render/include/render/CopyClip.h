#pragma once
#include <optional>

#include "base/Math.h"

namespace bs {

// A texture copy cut to what can show: src in texels, dst in screen pixels.
struct ClippedCopy {
    Rect src;
    Rect dst;
};

// Cuts an unturned copy of the whole texels src onto dst down to the texels
// that reach view, keeping whole texels and the scale, so the cut copy
// samples as the whole one would; its dst, in whole pixels, passes view by
// less than one scaled texel (and a pixel) on a side. Flips mirror which
// texels that is. A copy wholly in view comes back as it was. Nothing when
// none of dst is in view. SDL's software renderer scales a copy that leaves
// its surface through a temporary surface of the destination's size; this
// keeps that the size of the screen.
std::optional<ClippedCopy> clipCopy(Rect src, Rect dst, Rect view, bool flipX, bool flipY);

// The screen box that dst turned clockwise by degrees about pivot (relative
// to dst) covers.
Rect turnedBounds(Rect dst, float degrees, Vec2 pivot);

}  // namespace bs
