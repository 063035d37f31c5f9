#pragma once
#include "core/Behaviour.h"

// The tap-to-start overlay: the first touch removes it. The run itself starts
// from the start panel's button.
class TapToStart : public bs::Behaviour {
public:
    BS_TYPE()
    void onFrame() override;
};
