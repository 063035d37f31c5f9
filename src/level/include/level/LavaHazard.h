#pragma once
#include "core/Behaviour.h"

// A hazard that kills the character, in fire mode too (fire mode ends), and
// swallows every clone block that falls into it while the character lives.
class LavaHazard : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Personnage;
    bs::ObjectRef personnagecd;
    bs::ObjectRef ParticleSytemedie;
    bs::ObjectRef ParticleSytemedieclone;
    bs::ObjectRef PersonnageClone;

    void onTriggerEnter(bs::GameObject& other) override;
    bs::Routine deathSequenceRoutine();
};
