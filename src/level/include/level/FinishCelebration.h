#pragma once
#include "core/Behaviour.h"

// Celebration near the finish: when the character arrives, three particle
// systems play, stacking stops and fire mode ends at its next tick.
class FinishCelebration : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Particleendlevel;
    bs::ObjectRef Particleendlevel1;
    bs::ObjectRef Particleendlevel2;

    void onTriggerEnter(bs::GameObject& other) override;
};
