#include "core/RoutineScheduler.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/EngineAccess.h"

namespace bs {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const StopOperation& e) {
        // A missing object (or bad data) ends the routine; the game goes on.
        if (Engine::hasCurrent()) EngineAccess::reportMissing(Engine::current(), "routine", nullptr, e);
    } catch (...) {
        error = std::current_exception();
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Time& t = Engine::current().time();
    p.wait = Routine::Wait::Seconds;
    p.wakeTime = t.time + double(seconds);
    p.waitFrame = t.frame;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    p.waitFrame = Engine::current().time().frame;
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& en : m_entries)
        if (en.h) en.h.destroy();
}

void RoutineScheduler::start(Engine& e, Behaviour& owner, Routine r) {
    if (!r.valid()) return;
    m_entries.push_back({r.release(), &owner, owner.gameObject().handle()});
    step(e, m_entries.size() - 1);
    if (m_depth == 0) sweep();
}

bool RoutineScheduler::step(Engine& e, size_t i) {
    Routine::Handle h = m_entries[i].h;
    ++m_depth;
    h.promise().wait = Routine::Wait::None;
    h.resume();
    --m_depth;
    // Entries may have grown during the resume; index again.
    Entry& en = m_entries[i];
    if (auto err = h.promise().error) {
        en.cancelled = true;
        std::rethrow_exception(err);
    }
    if (h.done()) en.cancelled = true;
    (void)e;
    return !en.cancelled;
}

void RoutineScheduler::cancelOwner(const Behaviour* owner) {
    for (Entry& en : m_entries)
        if (en.owner == owner) en.cancelled = true;
    if (m_depth == 0) sweep();
}

void RoutineScheduler::resumeDue(Engine& e) {
    const Time& t = e.time();
    // Routines started during this step wait at least until the next frame.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& en = m_entries[i];
        if (en.cancelled) continue;
        GameObject* o = e.get(en.ownerObject);
        if (!o || !o->shown()) {
            en.cancelled = true;
            continue;
        }
        const auto& p = en.h.promise();
        if (p.waitFrame >= t.frame) continue;
        // Waits are float seconds: rounding must not cost a whole frame when
        // the wait is a multiple of the frame time.
        if (p.wait == Routine::Wait::Seconds && t.time + kWaitTolerance < p.wakeTime) continue;
        step(e, i);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    auto dead = [](Entry& en) {
        if (!en.cancelled) return false;
        en.h.destroy();
        return true;
    };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), dead), m_entries.end());
}

size_t RoutineScheduler::count() const {
    return size_t(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& en) { return !en.cancelled; }));
}

}  // namespace bs
