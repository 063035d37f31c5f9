#pragma once
#include "core/Behaviour.h"

// A trap zone: once the character has entered it, the linked obstacle slides
// in a straight line to its target at `multip` units a second and rests
// there. `thismove` false keeps the obstacle still whatever happens.
class TrapZone : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef obstaclemoving;
    float obsposx = 0;
    float obsposy = 0;
    float T = 0;
    float multip = 3;
    bool move = false;
    bool thismove = false;

    void onTriggerEnter(bs::GameObject& other) override;
    void onFixedStep() override;
};
