#pragma once
#include "core/Behaviour.h"

// The level camera: the level-start set-up of the HUD, then every frame it
// leads the character and fills the progress slider.
class camerascrp : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef character;
    bs::ObjectRef findulevel;
    float findlevel = 0;

    void onStart() override;
    void onFrame() override;
};
