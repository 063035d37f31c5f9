#pragma once
#include "core/Behaviour.h"

// The stop zone after the finish: the character or a clone block entering it
// loses its horizontal speed; a block entering it also stops stacking.
class StopZone : public bs::Behaviour {
public:
    BS_TYPE()
    void onTriggerEnter(bs::GameObject& other) override;
};
