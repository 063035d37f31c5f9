#pragma once
#include "core/Behaviour.h"

namespace bs {
class Body;
}

// The sensor on every clone block: slows a block that touches it, pulses the
// gravity of one that leaves it, and records the block the character is on.
class CloneBlockSensor : public bs::Behaviour {
public:
    BS_TYPE()
    bs::Ref<bs::Body> PersonnageClonecol;

    void onTriggerEnter(bs::GameObject& other) override;
    void onTriggerExit(bs::GameObject& other) override;
    bs::Routine pulseGravity();
};
