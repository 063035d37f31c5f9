#pragma once
#include <array>
#include <cstddef>

#include "base/Math.h"

namespace bs {

// The primary pointer (mouse or first finger) as the game sees it this frame.
struct Pointer {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    Vec2 position;          // screen pixels, y down; on a press or release frame, where it happened
};

// Raw pointer events collected between frames, latched in the input step.
class Input {
public:
    void down(Vec2 at);
    void up(Vec2 at);
    void move(Vec2 at) { m_position = at; }
    // The input step: turns what arrived since the last frame into Pointer.
    void latch();
    const Pointer& pointer() const { return m_pointer; }

private:
    struct Transition {
        bool press;
        Vec2 at;
    };
    void queue(bool press, Vec2 at);

    Pointer m_pointer;
    Vec2 m_position;
    bool m_down = false;  // physical state
    // Presses and releases not yet seen by the game, oldest first, each with
    // where it happened. They alternate, so a full queue can drop its newest
    // one against the next without changing where the pointer ends up.
    static constexpr size_t kQueued = 16;
    std::array<Transition, kQueued> m_queue{};
    size_t m_head = 0;
    size_t m_count = 0;
};

}  // namespace bs
