#include "device/FramePacer.h"

#include <SDL.h>

namespace bs {
namespace {
// SDL_Delay can return up to a millisecond or two late under load.
constexpr double kMarginSeconds = 0.002;
}  // namespace

FramePacer::FramePacer(double periodSeconds) {
    const double f = double(SDL_GetPerformanceFrequency());
    m_period = uint64_t(periodSeconds * f);
    m_margin = uint64_t(kMarginSeconds * f);
    restart();
}

void FramePacer::restart() { m_deadline = SDL_GetPerformanceCounter() + m_period; }

void FramePacer::waitForNextFrame() {
    uint64_t now = SDL_GetPerformanceCounter();
    if (now > m_deadline + m_period) {
        m_deadline = now + m_period;  // far behind: no burst of short frames
        return;
    }
    if (m_deadline > now + m_margin) {
        const uint64_t ms = (m_deadline - now - m_margin) * 1000 / SDL_GetPerformanceFrequency();
        if (ms > 0) SDL_Delay(Uint32(ms));
    }
    while ((now = SDL_GetPerformanceCounter()) < m_deadline) SDL_Delay(0);  // yields the core
    m_deadline += m_period;
}

}  // namespace bs
