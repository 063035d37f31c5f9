#include "device/OutputScale.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace bs {

OutputScale::OutputScale(float deviceRatio) : OutputScale(deviceRatio, Rule()) {}

OutputScale::OutputScale(float deviceRatio, const Rule& rule) : m_rule(rule) {
    m_rule.window = std::clamp(m_rule.window, 1, 32);  // the window's bits fit in m_lateBits
    setDeviceRatio(deviceRatio);
}

void OutputScale::setDeviceRatio(float ratio) {
    m_device = std::isfinite(ratio) && ratio > 0 ? ratio : 1.0f;
    m_climbWait = 1;
    moveTo(m_device);
}

float OutputScale::lowest() const { return std::min(1.0f, m_device); }

void OutputScale::moveTo(float ratio) {
    m_ratio = std::clamp(ratio, lowest(), m_device);
    m_lateBits = 0;
    m_onTime = 0;
}

float OutputScale::frame(double intervalMs) {
    if (!(intervalMs > 0) || intervalMs > m_rule.ignoreAfterMs) return m_ratio;
    const bool late = intervalMs > m_rule.budgetMs * m_rule.lateAfter;
    const unsigned mask = m_rule.window >= 32 ? ~0u : (1u << m_rule.window) - 1;
    m_lateBits = ((m_lateBits << 1) | (late ? 1u : 0u)) & mask;
    m_onTime = late ? 0 : m_onTime + 1;
    if (m_sinceClimb >= 0) ++m_sinceClimb;

    if (std::popcount(m_lateBits) >= m_rule.lateToDrop && m_ratio > lowest()) {
        // A drop soon after a climb: the higher scale was too much, so wait
        // longer before trying it again.
        if (m_sinceClimb >= 0 && m_sinceClimb <= m_rule.onTimeToClimb)
            m_climbWait = std::min(m_climbWait * 2, m_rule.maxClimbWait);
        m_sinceClimb = -1;
        moveTo(m_ratio - m_rule.step);
    } else if (m_onTime >= m_rule.onTimeToClimb * m_climbWait && m_ratio < m_device) {
        // A climb that holds for as long as a climb's wait earns the next one sooner.
        if (m_sinceClimb > m_rule.onTimeToClimb) m_climbWait = 1;
        m_sinceClimb = 0;
        moveTo(m_ratio + m_rule.step);
    }
    return m_ratio;
}

}  // namespace bs
