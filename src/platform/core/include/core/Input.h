#pragma once
#include "base/Math.h"

namespace bs {

// The primary pointer (mouse or first finger) as the game sees it this frame.
struct Pointer {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    Vec2 position;          // screen pixels, y down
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
    Pointer m_pointer;
    Vec2 m_position;
    bool m_down = false;          // physical state
    bool m_pressEvent = false;    // a press not yet seen by the game
    bool m_releaseEvent = false;  // a release not yet seen by the game
};

}  // namespace bs
