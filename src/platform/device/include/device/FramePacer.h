#pragma once
#include <cstdint>

namespace bs {

// What a FramePacer reads the time from and sleeps by. The window's is SDL's
// performance counter with the system's sleep.
class PacerClock {
public:
    virtual ~PacerClock() = default;
    virtual uint64_t now() = 0;
    virtual uint64_t frequency() const = 0;  // ticks a second
    virtual void sleep(uint64_t ticks) = 0;
    static PacerClock& system();
};

// Keeps frames a fixed period apart when nothing else does (no vsync): each
// frame has a deadline one period after the last one's; the wait sleeps to a
// margin short of it, then watches the counter until it passes. The margin
// follows how late the sleeps wake (up at once, down over seconds), between a
// floor and a ceiling, so a machine that stays quiet spends little of the frame
// on the core and a busy one as much as it always did. A frame that ran past its deadline by more
// than a period starts the count again from now instead of rushing to catch up.
class FramePacer {
public:
    explicit FramePacer(double periodSeconds = 1.0 / 60, PacerClock& clock = PacerClock::system());
    // Returns once the next frame's deadline has passed.
    void waitForNextFrame();
    // Starts counting from now (after a pause).
    void restart();
    // The range the margin moves in; equal ends hold it fixed.
    void setMarginRange(double minSeconds, double maxSeconds);
    uint64_t margin() const { return m_margin; }
    uint64_t period() const { return m_period; }
    uint64_t deadline() const { return m_deadline; }

private:
    void learn(uint64_t late);

    PacerClock& m_clock;
    uint64_t m_period = 0;     // in clock ticks
    uint64_t m_minMargin = 0;  // the margin's floor and ceiling
    uint64_t m_maxMargin = 0;
    uint64_t m_margin = 0;    // slept short of the deadline, then spent watching the counter
    uint64_t m_deadline = 0;  // of the frame being waited for
};

}  // namespace bs
