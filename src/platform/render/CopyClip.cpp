#include "render/CopyClip.h"

#include <algorithm>
#include <cmath>

namespace bs {
namespace {
struct Span {
    float src0, srcLen, dst0, dstLen;
};

// One axis: the whole texels of src whose pixels meet [view0, view1).
std::optional<Span> clipAxis(Span s, float view0, float view1, bool flip) {
    const float seen0 = std::max(s.dst0, view0), seen1 = std::min(s.dst0 + s.dstLen, view1);
    if (seen1 <= seen0) return std::nullopt;
    if (seen0 == s.dst0 && seen1 == s.dst0 + s.dstLen) return s;
    const float texelsPerPixel = s.srcLen / s.dstLen;
    // Texels counted from the side drawn at dst0.
    const float a = std::clamp(std::floor((seen0 - s.dst0) * texelsPerPixel), 0.f, s.srcLen);
    const float b = std::clamp(std::ceil((seen1 - s.dst0) * texelsPerPixel), a, s.srcLen);
    if (b <= a) return std::nullopt;
    Span out;
    out.srcLen = b - a;
    out.src0 = flip ? s.src0 + s.srcLen - b : s.src0 + a;
    // SDL's software renderer truncates position and size apart: an edge left
    // uncut stays on the pixel the whole copy ends on, or a seam opens
    // against the next tile; a cut edge goes outward to a whole pixel.
    const float whole0 = std::trunc(s.dst0), whole1 = whole0 + std::trunc(s.dstLen);
    const float edge0 = a > 0 ? std::floor(s.dst0 + a / texelsPerPixel) : whole0;
    const float edge1 = b < s.srcLen ? std::ceil(s.dst0 + b / texelsPerPixel) : whole1;
    out.dst0 = edge0;
    out.dstLen = edge1 - edge0;
    return out;
}
}  // namespace

std::optional<ClippedCopy> clipCopy(Rect src, Rect dst, Rect view, bool flipX, bool flipY) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return std::nullopt;
    const auto x = clipAxis({src.x, src.w, dst.x, dst.w}, view.x, view.x + view.w, flipX);
    if (!x) return std::nullopt;
    const auto y = clipAxis({src.y, src.h, dst.y, dst.h}, view.y, view.y + view.h, flipY);
    if (!y) return std::nullopt;
    return ClippedCopy{{x->src0, y->src0, x->srcLen, y->srcLen}, {x->dst0, y->dst0, x->dstLen, y->dstLen}};
}

Rect turnedBounds(Rect dst, float degrees, Vec2 pivot) {
    // Screen y points down, so clockwise on screen is the maths rotation.
    const Vec2 at{dst.x + pivot.x, dst.y + pivot.y};
    const Vec2 corners[4] = {{-pivot.x, -pivot.y},
                             {dst.w - pivot.x, -pivot.y},
                             {dst.w - pivot.x, dst.h - pivot.y},
                             {-pivot.x, dst.h - pivot.y}};
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec2& c : corners) {
        const Vec2 p = rotate(c, degrees);
        x0 = std::min(x0, at.x + p.x);
        x1 = std::max(x1, at.x + p.x);
        y0 = std::min(y0, at.y + p.y);
        y1 = std::max(y1, at.y + p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace bs
