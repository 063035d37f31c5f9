#pragma once
#include <string>

#include "core/Behaviour.h"

// The character's block sensor: slows its fall while it touches a block, and
// pulses its gravity when it leaves the block it stood on.
class BlockSensor : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Personnage;
    std::string Personnagec;

    void onTriggerEnter(bs::GameObject& other) override;
    void onTriggerExit(bs::GameObject& other) override;
    bs::Routine pulseGravity();
};
