#include "device/FramePacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace bs {
namespace {
// A sleep returns late by the system's timer slack and its wake-up; what is
// left of the frame after it is spent on the core.
constexpr double kMarginSeconds = 0.001;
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
        const double f = double(SDL_GetPerformanceFrequency());
        std::this_thread::sleep_for(std::chrono::duration<double>(double(m_deadline - now - m_margin) / f));
    }
    // The last stretch on the core: a sleep or a yield here can wake a time slice late.
    while (SDL_GetPerformanceCounter() < m_deadline) {
    }
    m_deadline += m_period;
}

}  // namespace bs
