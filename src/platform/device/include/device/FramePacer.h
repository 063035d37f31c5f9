#pragma once
#include <cstdint>

namespace bs {

// Keeps frames a fixed period apart when nothing else does (no vsync), by the
// performance counter: each frame has a deadline one period after the last
// one's; the wait sleeps to a millisecond short of it, then watches the
// counter until it passes. A frame that ran past its deadline by more than a
// period starts the count again from now instead of rushing to catch up.
class FramePacer {
public:
    explicit FramePacer(double periodSeconds = 1.0 / 60);
    // Returns once the next frame's deadline has passed.
    void waitForNextFrame();
    // Starts counting from now (after a pause).
    void restart();

private:
    uint64_t m_period;    // in performance counter ticks
    uint64_t m_margin;    // slept short of the deadline, then spent watching the counter
    uint64_t m_deadline;  // of the frame being waited for
};

}  // namespace bs
