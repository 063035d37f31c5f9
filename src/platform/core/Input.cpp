#include "core/Input.h"

namespace bs {

void Input::down(Vec2 at) {
    m_position = at;
    if (!m_down) m_pressEvent = true;
    m_down = true;
}

void Input::up(Vec2 at) {
    m_position = at;
    if (m_down) m_releaseEvent = true;
    m_down = false;
}

// At most one transition per frame, so a press and release that both arrive
// between two frames still give the game a whole tap: press now, release next.
void Input::latch() {
    m_pointer.position = m_position;
    m_pointer.pressed = false;
    m_pointer.released = false;
    if (!m_pointer.held) {
        if (m_pressEvent) {
            m_pointer.pressed = true;
            m_pointer.held = true;
            m_pressEvent = false;
            m_releaseEvent = !m_down;
        }
    } else if (m_releaseEvent) {
        m_pointer.released = true;
        m_pointer.held = false;
        m_releaseEvent = false;
    }
}

}  // namespace bs
