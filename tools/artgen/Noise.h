#pragma once

#include <cstdint>

#include "Vec2.h"

namespace artgen {

// Repeatable pseudo-random numbers: the same inputs give the same value on
// every run and every machine, so generated files never change by accident.
double hash01(std::int64_t x, std::int64_t y, std::uint32_t seed);

// Smooth value noise in 0..1 with features about one unit apart.
double valueNoise(Vec2 p, std::uint32_t seed);
// Value noise that repeats every `period` units in x (for tileable strips).
double valueNoiseWrapX(Vec2 p, int period, std::uint32_t seed);
// Value noise that repeats every `periodX` units in x and `periodY` in y.
double valueNoiseWrap(Vec2 p, int periodX, int periodY, std::uint32_t seed);
// Several octaves of value noise, 0..1.
double fbm(Vec2 p, int octaves, std::uint32_t seed);

// A tiny deterministic generator for scattering details.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next();  // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

}  // namespace artgen
