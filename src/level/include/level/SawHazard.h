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
};
