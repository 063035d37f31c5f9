#include "device/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace bs {
namespace {
// Sleeps wake late by the timer slack and the scheduler: about 0.1 ms on a
// quiet machine, past a millisecond on a loaded one. The floor covers the
// quiet case with room; the ceiling is what one frame may spend on the core.
constexpr double kMinMarginSeconds = 0.0003;
constexpr double kMaxMarginSeconds = 0.001;

class SystemClock final : public PacerClock {
public:
    SystemClock() : m_frequency(SDL_GetPerformanceFrequency()) {}
    uint64_t now() override { return SDL_GetPerformanceCounter(); }
    uint64_t frequency() const override { return m_frequency; }
    void sleep(uint64_t ticks) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(double(ticks) / double(m_frequency)));
    }

private:
    uint64_t m_frequency;
};
}  // namespace

PacerClock& PacerClock::system() {
    static SystemClock clock;
    return clock;
}

FramePacer::FramePacer(double periodSeconds, PacerClock& clock) : m_clock(clock) {
    m_period = uint64_t(std::llround(periodSeconds * double(m_clock.frequency())));
    setMarginRange(kMinMarginSeconds, kMaxMarginSeconds);
    m_margin = m_maxMargin;  // until the first sleeps have been seen
    restart();
}

void FramePacer::setMarginRange(double minSeconds, double maxSeconds) {
    const double f = double(m_clock.frequency());
    m_minMargin = uint64_t(std::max(0.0, minSeconds) * f);
    m_maxMargin = std::max(m_minMargin, uint64_t(std::max(0.0, maxSeconds) * f));
    m_margin = std::clamp(m_margin, m_minMargin, m_maxMargin);
}

void FramePacer::restart() { m_deadline = m_clock.now() + m_period; }

void FramePacer::waitForNextFrame() {
    const uint64_t now = m_clock.now();
    if (now > m_deadline + m_period) {
        m_deadline = now + m_period;  // far behind: no burst of short frames
        return;
    }
    if (m_deadline > now + m_margin) {
        const uint64_t asked = m_deadline - now - m_margin;
        m_clock.sleep(asked);
        const uint64_t slept = m_clock.now() - now;
        learn(slept > asked ? slept - asked : 0);
    }
    // The last stretch on the core: a sleep or a yield here can wake a time slice late.
    while (m_clock.now() < m_deadline) {
    }
    m_deadline += m_period;
}

// Twice the latest wake-up when that is more than the margin; otherwise a
// 128th of the way down to it a frame, so a machine has to stay quiet for
// seconds before the margin drops, and a loaded one keeps it up.
void FramePacer::learn(uint64_t late) {
    const uint64_t want = 2 * late;
    if (want >= m_margin)
        m_margin = want;
    else
        m_margin -= (m_margin - want + 127) / 128;  // at least a tick, or it stalls short of want
    m_margin = std::clamp(m_margin, m_minMargin, m_maxMargin);
}

}  // namespace bs
