#pragma once
#include <cstddef>
#include <exception>
#include <utility>

#include "base/Compat.h"
#include "core/FramePool.h"

namespace bs {

// A timed routine: a coroutine owned by a behaviour. Its first step runs inside
// the call that starts it (Behaviour::startRoutine); later steps run in the
// routine phase of the frame once their wait has ended.
class Routine {
public:
    enum class Wait { None, Seconds, Frame };

    struct promise_type {
        Wait wait = Wait::None;
        double wakeTime = 0;       // game time at which a Seconds wait ends
        uint64_t waitFrame = 0;    // frame in which the wait began
        std::exception_ptr error;  // anything but a missing object: an engine bug

        static void* operator new(std::size_t n) { return framePool::allocate(n); }
        static void operator delete(void* p, std::size_t n) noexcept { framePool::release(p, n); }

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_h(h) {}
    Routine(Routine&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(m_h, {}); }
    bool valid() const { return bool(m_h); }

private:
    void reset() {
        if (m_h) m_h.destroy();
        m_h = {};
    }
    Handle m_h;
};

// co_await waitSeconds(s): resume once s seconds of scaled game time have
// passed, never in the frame the wait began. Stands still at time scale 0.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await nextFrame(): resume in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float s) { return WaitSeconds{s}; }
inline NextFrame nextFrame() { return NextFrame{}; }

}  // namespace bs
