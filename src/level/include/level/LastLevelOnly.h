#pragma once
#include "core/Behaviour.h"

// Shows one of two objects by whether the running scene is the last of the
// build list, and hides the other. The HUD outlives scene loads, so this
// decides on every frame its object is shown, not once.
class LastLevelOnly : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef onLast;     // shown on the last level only
    bs::ObjectRef elsewhere;  // shown on every other level

    void onCreate() override;
    void onFrame() override;

private:
    void apply();
};
