#include "level/SpikeHazard.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "level/Death.h"
#include "level/DeathCause.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"

const bs::TypeInfo& SpikeHazard::typeInfo() {
    using T = SpikeHazard;
    static const bs::TypeInfo t = bs::describe<T>("diepersonnage")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::PersonnageClone>("PersonnageClone")
                                      .field<&T::personnagecd>("personnagecd")
                                      .field<&T::ParticleSytemedie>("ParticleSytemedie");
    return t;
}

void SpikeHazard::onTriggerEnter(bs::GameObject& other) {
    PlayerCharacter& p = PlayerCharacter::current();
    if (p.isDying() || !other.compareTag(tags::Player()) || p.isFiring()) return;
    p.startDying();
    reportDeathCause(DeathCause::Spikes);
    strike(*this, {Personnage, personnagecd, ParticleSytemedie}, &PersonnageClone, BurstAt::Transform);
    startRoutine(deathSequenceRoutine());
}

void SpikeHazard::onTriggerExit(bs::GameObject& other) {
    if (!other.compareTag(tags::Player())) return;
    PlayerCharacter& p = PlayerCharacter::current();
    if (!p.isFiring()) p.blockStacking();
}

bs::Routine SpikeHazard::deathSequenceRoutine() { return deathSequence(this, Personnage, ParticleSytemedie); }
