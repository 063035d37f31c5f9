#include "flow/ScreenShake.h"

#include <cmath>
#include <numbers>

namespace {
struct Curve {
    float amplitude;  // world units at the start
    float length;     // seconds
};
// A death is felt most, a broken obstacle only as a tick.
constexpr Curve kCurves[] = {
    {0.16f, 0.4f},   // Death
    {0.06f, 0.15f},  // Break
    {0.1f, 0.45f},   // Finish
};
constexpr float kAcrossHz = 13, kUpHz = 17;
}  // namespace

void ScreenShake::start(Shake kind) {
    const Curve& c = kCurves[static_cast<int>(kind)];
    if (running() && strengthLeft() >= c.amplitude) return;
    m_amplitude = c.amplitude;
    m_length = c.length;
    m_age = 0;
}

float ScreenShake::strengthLeft() const {
    if (!running()) return 0;
    const float left = 1 - m_age / m_length;
    return m_amplitude * left * left;
}

bs::Vec2 ScreenShake::advance(float seconds) {
    if (!running()) return {0, 0};
    m_age += seconds;
    const float a = strengthLeft();
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    return {a * std::sin(tau * kAcrossHz * m_age), a * std::cos(tau * kUpHz * m_age)};
}
