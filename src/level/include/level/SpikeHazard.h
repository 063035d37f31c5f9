#pragma once
#include "core/Behaviour.h"

// A hazard that kills the character unless it is in fire mode, which passes
// through unharmed. Leaving it blocks stacking unless firing.
class SpikeHazard : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Personnage;
    bs::ObjectRef PersonnageClone;
    bs::ObjectRef personnagecd;
    bs::ObjectRef ParticleSytemedie;

    void onTriggerEnter(bs::GameObject& other) override;
    void onTriggerExit(bs::GameObject& other) override;
    bs::Routine deathSequenceRoutine();
};
