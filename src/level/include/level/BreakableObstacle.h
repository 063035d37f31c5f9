#pragma once
#include "core/Behaviour.h"

namespace bs {
class LoadContext;
}

// A destructible obstacle in the look of the chosen platform. A projectile
// breaks it, and so does the character in fire mode, which runs on through;
// clone blocks pushed into it in fire mode burst for a coin each. Outside
// fire mode it is a solid wall.
class BreakableObstacle : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef ParticleSytemedieclone;
    bs::ObjectRef PersonnageClone;

    static constexpr int kHiddenChildren = 4;
    static constexpr int kVibrationMs = 20;

    // Loading fails on an obstacle with fewer children than the break hides.
    static void checkChildren(const BreakableObstacle& o, bs::LoadContext& ctx);

    void onStart() override;
    void onCollisionEnter(bs::GameObject& other) override;
    void onTriggerEnter(bs::GameObject& other) override;

private:
    bs::Routine breakRoutine();
    // Breaks it once: two hits in the same step score one point.
    void breakOnce();
};
