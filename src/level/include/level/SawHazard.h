#pragma once
#include "core/Behaviour.h"

// A hazard that kills the character, in fire mode too (fire mode ends).
// Leaving it blocks stacking.
class SawHazard : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Personnage;
    bs::ObjectRef personnagecd;
    bs::ObjectRef ParticleSytemedie;

    void onTriggerEnter(bs::GameObject& other) override;
    void onTriggerExit(bs::GameObject& other) override;
    bs::Routine deathSequenceRoutine();

    // How far above the character's middle a blade counts as hanging over it.
    static constexpr float kOverheadMargin = 0.3f;
};
