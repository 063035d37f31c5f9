#pragma once
#include <algorithm>
#include <charconv>
#include <string>

#include "scene/Scenes.h"

namespace frontend {

// A load held back from activation reports up to 0.9.
inline constexpr float kHeldProgress = 0.9f;

// The load's progress scaled so that 1 means loaded and waiting: progress /
// 0.9, clamped to 0..1. The engine's last value is 0.9 only up to float
// rounding, and a screen waiting for exactly 1 would wait forever, so a load
// within rounding of 0.9 reads exactly 1.
inline float heldLoadFraction(const bs::AsyncLoad& load) {
    const float p = load.progress();
    if (p >= kHeldProgress - 1e-6f) return 1.0f;
    return std::clamp(p / kHeldProgress, 0.0f, 1.0f);
}

// Writes "Loading... <percent>%" into a label's text. The longest text fits
// the string's own buffer, so the loading loops allocate nothing per frame.
inline void writeLoadingText(std::string& out, int percent) {
    char digits[12];
    const auto r = std::to_chars(digits, digits + sizeof digits, percent);
    out.assign("Loading... ");
    out.append(digits, r.ptr);
    out.push_back('%');
}

}  // namespace frontend
