#pragma once
#include "core/Behaviour.h"

namespace bs {
class Body;
}

// A clone block: takes its sprite and speed on start, runs right, and goes
// away once it falls more than two units behind the character.
class CloneBlock : public bs::Behaviour {
public:
    BS_TYPE()
    static bs::Ref<CloneBlock> instance1;

    bs::Ref<bs::Body> RB;
    float vitesse = 3.5f;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(bs::GameObject& other) override;

    void SetVelocity(float xVelocity, float yVelocity);
};
