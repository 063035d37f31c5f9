#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr int kTile = 8;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Canvas::setTransform(Vec2 origin, double sx, double sy, double angle) {
    origin_ = origin;
    sx_ = sx;
    sy_ = sy;
    angle_ = angle;
    distScale_ = std::min(std::abs(sx), std::abs(sy));
}

Vec2 Canvas::toDesign(Vec2 pixel) const {
    Vec2 q = pixel - origin_;
    if (angle_ != 0.0) q = rotate(q, -angle_);
    return {q.x / sx_, q.y / sy_};
}

void Canvas::blend(int x, int y, Rgba c, double coverage) {
    const double a = c.a * coverage;
    if (a <= 0.0) return;
    Premul& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    const double k = 1.0 - a;
    d.r = c.r * a + d.r * k;
    d.g = c.g * a + d.g * k;
    d.b = c.b * a + d.b * k;
    d.a = a + d.a * k;
}

void Canvas::fill(const Sdf& s, Rgba colour, double softness) {
    fill(
        s, [colour](Vec2) { return colour; }, softness);
}

void Canvas::fill(const Sdf& s, const Paint& paint, double softness) {
    const double softPx = softness * distScale_;
    const double skip = kTile * 0.7072 + 1.0 + softPx;
    for (int ty = 0; ty < height_; ty += kTile) {
        for (int tx = 0; tx < width_; tx += kTile) {
            const Vec2 centre{tx + kTile / 2.0, ty + kTile / 2.0};
            if (s(toDesign(centre)) * distScale_ > skip) continue;
            const int yEnd = std::min(ty + kTile, height_);
            const int xEnd = std::min(tx + kTile, width_);
            for (int y = ty; y < yEnd; ++y) {
                for (int x = tx; x < xEnd; ++x) {
                    const Vec2 p = toDesign({x + 0.5, y + 0.5});
                    const double d = s(p) * distScale_;
                    double cov;
                    if (softPx > 1.0) {
                        const double t = clamp01(0.5 - d / softPx);
                        cov = t * t * (3.0 - 2.0 * t);
                    } else {
                        cov = clamp01(0.5 - d);
                    }
                    if (cov > 0.0) blend(x, y, paint(p), cov);
                }
            }
        }
    }
}

void Canvas::outlined(const Sdf& s, Rgba colour, Rgba ink, double width) {
    fill(shape::grow(s, width), ink);
    fill(s, colour);
}

void Canvas::outlined(const Sdf& s, const Paint& paint, Rgba ink, double width) {
    fill(shape::grow(s, width), ink);
    fill(s, paint);
}

void Canvas::draw(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height_; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < src.width_; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) continue;
            const Premul& s = src.px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(src.width_) +
                                      static_cast<std::size_t>(x)];
            if (s.a <= 0.0) continue;
            Premul& d =
                px_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(tx)];
            const double k = 1.0 - s.a;
            d.r = s.r + d.r * k;
            d.g = s.g + d.g * k;
            d.b = s.b + d.b * k;
            d.a = s.a + d.a * k;
        }
    }
}

// The source's bilinear sample at (sx, sy) in its pixels; outside it is clear.
Canvas::Premul Canvas::bilinear(double sx, double sy) const {
    Premul out;
    const double fx = sx - 0.5;
    const double fy = sy - 0.5;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const double ax = fx - ix;
    const double ay = fy - iy;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const int cx = ix + i;
            const int cy = iy + j;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            const double w = (i ? ax : 1 - ax) * (j ? ay : 1 - ay);
            const Premul& s =
                px_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(cx)];
            out.r += s.r * w;
            out.g += s.g * w;
            out.b += s.b * w;
            out.a += s.a * w;
        }
    }
    return out;
}

void Canvas::drawScaled(const Canvas& src, Vec2 at, double scale) {
    // Each target pixel averages a 4x4 grid of bilinear samples of the source.
    const int x0 = std::max(0, static_cast<int>(std::floor(at.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(at.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(at.x + src.width_ * scale)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(at.y + src.height_ * scale)));
    constexpr int kSub = 4;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Premul acc;
            for (int j = 0; j < kSub; ++j) {
                for (int i = 0; i < kSub; ++i) {
                    const double px = x + (i + 0.5) / kSub;
                    const double py = y + (j + 0.5) / kSub;
                    const Premul s = src.bilinear((px - at.x) / scale, (py - at.y) / scale);
                    acc.r += s.r;
                    acc.g += s.g;
                    acc.b += s.b;
                    acc.a += s.a;
                }
            }
            const double n = kSub * kSub;
            Premul& d =
                px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            const double sa = acc.a / n;
            const double k = 1.0 - sa;
            d.r = acc.r / n + d.r * k;
            d.g = acc.g / n + d.g * k;
            d.b = acc.b / n + d.b * k;
            d.a = sa + d.a * k;
        }
    }
}

void Canvas::drawTinted(const Canvas& src, int dx, int dy, Rgba colour) {
    for (int y = 0; y < src.height_; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < src.width_; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) continue;
            const double a = src.px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(src.width_) +
                                     static_cast<std::size_t>(x)]
                                 .a;
            blend(tx, ty, colour, a);
        }
    }
}

// One box pass of the blur: each pixel of to is the mean of 2 * radius + 1
// pixels of from along x (horizontal) or y, the ones outside counting as clear.
void Canvas::boxPass(const std::vector<Premul>& from, std::vector<Premul>& to, int radius, bool horizontal) const {
    const double n = 2.0 * radius + 1.0;
    auto index = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Premul acc;
            for (int k = -radius; k <= radius; ++k) {
                const int sx = horizontal ? x + k : x;
                const int sy = horizontal ? y : y + k;
                if (sx < 0 || sx >= width_ || sy < 0 || sy >= height_) continue;
                const Premul& s = from[index(sx, sy)];
                acc.r += s.r;
                acc.g += s.g;
                acc.b += s.b;
                acc.a += s.a;
            }
            to[index(x, y)] = {acc.r / n, acc.g / n, acc.b / n, acc.a / n};
        }
    }
}

Canvas Canvas::blurred(int radius) const {
    // Three box passes each way approximate a gaussian.
    Canvas out = *this;
    if (radius <= 0) return out;
    std::vector<Premul> tmp(px_.size());
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(out.px_, tmp, radius, true);
        boxPass(tmp, out.px_, radius, false);
    }
    return out;
}

void Canvas::fade(double a) {
    for (Premul& p : px_) {
        p.r *= a;
        p.g *= a;
        p.b *= a;
        p.a *= a;
    }
}

Rgba Canvas::pixel(int x, int y) const {
    const Premul& p = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (p.a <= 0.0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<std::uint8_t> Canvas::rgba8() const {
    std::vector<std::uint8_t> out(px_.size() * 4);
    auto q = [](double v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0)); };
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Premul& p = px_[i];
        const std::uint8_t a = q(p.a);
        if (a == 0) continue;  // fully clear pixels stay 0,0,0,0
        out[i * 4 + 0] = q(p.r / p.a);
        out[i * 4 + 1] = q(p.g / p.a);
        out[i * 4 + 2] = q(p.b / p.a);
        out[i * 4 + 3] = a;
    }
    return out;
}

}  // namespace artgen
