#pragma once
#include "core/Behaviour.h"

// The character's terrain sensor: stacking is off while it overlaps ground
// (unless firing) or a rock, and on again when it leaves one.
class TerrainSensor : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Personnage;

    void onTriggerEnter(bs::GameObject& other) override;
    void onTriggerExit(bs::GameObject& other) override;
};
