#include "level/SawHazard.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "level/Death.h"
#include "level/DeathCause.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"

const bs::TypeInfo& SawHazard::typeInfo() {
    using T = SawHazard;
    static const bs::TypeInfo t = bs::describe<T>("diepersonnage1")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::personnagecd>("personnagecd")
                                      .field<&T::ParticleSytemedie>("ParticleSytemedie");
    return t;
}

void SawHazard::onTriggerEnter(bs::GameObject& other) {
    PlayerCharacter& p = PlayerCharacter::current();
    if (p.isDying() || !other.compareTag(tags::Player())) return;
    // A blade above the character's middle came down on a column too tall.
    const bool overhead = gameObject().position().y > other.position().y + kOverheadMargin;
    reportDeathCause(overhead ? DeathCause::SawOverhead : DeathCause::Saw);
    killCharacter(*this, {Personnage, personnagecd, ParticleSytemedie}, BurstAt::Body);
    startRoutine(deathSequenceRoutine());
}

void SawHazard::onTriggerExit(bs::GameObject& other) {
    if (other.compareTag(tags::Player())) PlayerCharacter::current().blockStacking();
}

bs::Routine SawHazard::deathSequenceRoutine() { return deathSequence(this, Personnage, ParticleSytemedie); }
