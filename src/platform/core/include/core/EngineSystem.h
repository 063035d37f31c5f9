#pragma once

namespace bs {

struct Pointer;

// A part of the engine above the core that the frame loop drives: physics,
// UI, scenes. The core knows them only through these steps; bs::createEngine
// installs them in frame order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Frame step 4: one fixed step, after the physics-step hooks.
    virtual void fixedStep(float /*dt*/) {}
    // After destroyed objects are released: what their release ended.
    virtual void afterRelease() {}
    // Frame step 5.
    virtual void pointer(const Pointer& /*p*/) {}
    // Frame step 9.
    virtual void endOfFrame() {}
};

}  // namespace bs
