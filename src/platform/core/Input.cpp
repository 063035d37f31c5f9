#include "core/Input.h"

namespace bs {

void Input::down(Vec2 at) {
    m_position = at;
    if (!m_down) queue(true, at);
    m_down = true;
}

void Input::up(Vec2 at) {
    m_position = at;
    if (m_down) queue(false, at);
    m_down = false;
}

void Input::queue(bool press, Vec2 at) {
    if (m_count == kQueued) {
        --m_count;  // the newest is the opposite of this one: the pair cancels
        return;
    }
    m_queue[(m_head + m_count) % kQueued] = {press, at};
    ++m_count;
}

// One transition per frame, in the order they came, each at the position it
// happened: a release and a press that land between the same two frames give
// the release (judged where the finger left) now and the press next frame.
void Input::latch() {
    m_pointer.pressed = false;
    m_pointer.released = false;
    if (m_count == 0) {
        m_pointer.position = m_position;
        return;
    }
    const Transition t = m_queue[m_head];
    m_head = (m_head + 1) % kQueued;
    --m_count;
    m_pointer.pressed = t.press;
    m_pointer.released = !t.press;
    m_pointer.held = t.press;
    m_pointer.position = t.at;
}

}  // namespace bs
