#pragma once
#include <cstdint>

#include "core/Component.h"
#include "core/Routine.h"

namespace bs {

// Game logic attached to an object. The engine calls the hooks in the order of
// one frame; any hook may raise MissingObject, which stops that hook only.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o) {}
    // Takes the other's values as a fresh copy would: not yet created or started.
    Behaviour& operator=(const Behaviour& o) {
        Component::operator=(o);
        m_created = m_started = m_startQueued = m_released = false;
        return *this;
    }
    Behaviour* asBehaviour() final { return this; }

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onCollisionEnter(GameObject& /*other*/) {}
    virtual void onCollisionStay(GameObject& /*other*/) {}

    // Runs the routine's first step now; later steps follow its waits.
    void startRoutine(Routine r);
    // Drops every routine this behaviour owns.
    void stopRoutines();

    bool created() const { return m_created; }
    bool started() const { return m_started; }

protected:
    // A frame hook with nothing to do says so, and the frame walk passes it
    // by without a call until it says otherwise. Only for hooks whose call
    // would change nothing while idle: the order of the others is kept.
    void setFrameHookIdle(bool idle);

private:
    friend class Engine;
    static constexpr uint32_t kNoFrameHook = UINT32_MAX;
    uint32_t m_frameHook = kNoFrameHook;  // its entry in the engine's frame-hook list
    bool m_created = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_released = false;
};

}  // namespace bs
