#pragma once
#include <cstdint>

namespace bs {

struct Time {
    static constexpr double maxDelta = 1.0 / 3.0;
    static constexpr float fixedDelta = 0.02f;

    uint64_t frame = 0;       // frames are numbered from 1
    float unscaledDelta = 0;  // clamped to maxDelta
    float delta = 0;          // unscaledDelta * timeScale
    double time = 0;          // game time: sum of delta
    double unscaledTime = 0;
    float timeScale = 1;  // global; survives scene loads
    double fixedAccumulator = 0;
};

}  // namespace bs
