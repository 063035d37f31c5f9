#pragma once
#include "core/Behaviour.h"

namespace bs {
class Body;
}

// A fire projectile: flies right at its own speed, is stopped by terrain and
// rocks, destroys the small breakables (tag "obvarious") it meets, and goes
// before it leaves the view.
class FireProjectile : public bs::Behaviour {
public:
    BS_TYPE()
    bs::Ref<bs::Body> RB;
    float vitesse = 9;

    // Gone once past this share of the half view right of the camera centre.
    static constexpr float kViewShare = 0.8f;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(bs::GameObject& other) override;

    void SetVelocity(float xVelocity, float yVelocity);
};
