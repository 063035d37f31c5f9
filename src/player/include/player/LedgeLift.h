#pragma once
#include "core/Behaviour.h"

// A ledge trigger: lifts the character (the parent of its "PoseCorrect"
// sensor) to just above the trigger and sets it running again.
class LedgeLift : public bs::Behaviour {
public:
    BS_TYPE()
    void onTriggerEnter(bs::GameObject& other) override;
};
