#include "Noise.h"

#include <cmath>

namespace artgen {

namespace {

std::uint32_t mix32(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double fade(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

double hash01(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint32_t h = mix32(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ seed);
    h = mix32(h ^ (static_cast<std::uint32_t>(y) * 0x85EBCA77u));
    return (h >> 8) / 16777216.0;
}

double valueNoise(Vec2 p, std::uint32_t seed) {
    const double fx = std::floor(p.x);
    const double fy = std::floor(p.y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = fade(p.x - fx);
    const double ty = fade(p.y - fy);
    const double a = hash01(ix, iy, seed);
    const double b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed);
    const double d = hash01(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

double valueNoiseWrapX(Vec2 p, int period, std::uint32_t seed) { return valueNoiseWrap(p, period, 0, seed); }

double valueNoiseWrap(Vec2 p, int periodX, int periodY, std::uint32_t seed) {
    const double fx = std::floor(p.x);
    const double fy = std::floor(p.y);
    auto wrap = [](std::int64_t v, int period) { return period > 0 ? ((v % period) + period) % period : v; };
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = fade(p.x - fx);
    const double ty = fade(p.y - fy);
    const auto x0 = wrap(ix, periodX);
    const auto x1 = wrap(ix + 1, periodX);
    const auto y0 = wrap(iy, periodY);
    const auto y1 = wrap(iy + 1, periodY);
    const double a = hash01(x0, y0, seed);
    const double b = hash01(x1, y0, seed);
    const double c = hash01(x0, y1, seed);
    const double d = hash01(x1, y1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

double fbm(Vec2 p, int octaves, std::uint32_t seed) {
    double sum = 0.0;
    double amp = 0.5;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(p, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        p = p * 2.0;
        amp *= 0.5;
    }
    return sum / norm;
}

double Scatter::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return mix32(state_) / 4294967296.0;
}

}  // namespace artgen
