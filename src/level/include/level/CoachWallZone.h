#pragma once
#include "core/Behaviour.h"

// The stretch of run-up before the level's first wall where a new player is
// coached (flow/Coach.h): entering it slows the game, and its right edge is
// where time stands still until the player stacks. Placed by the map.
class CoachWallZone : public bs::Behaviour {
public:
    BS_TYPE()
    void onTriggerEnter(bs::GameObject& other) override;
};
