#include "level/diepersonnage1.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "level/Death.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"

const bs::TypeInfo& diepersonnage1::typeInfo() {
    using T = diepersonnage1;
    static const bs::TypeInfo t = bs::describe<T>("diepersonnage1")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::personnagecd>("personnagecd")
                                      .field<&T::ParticleSytemedie>("ParticleSytemedie");
    return t;
}

void diepersonnage1::onTriggerEnter(bs::GameObject& other) {
    PlayerCharacter& p = *PlayerCharacter::instance;
    if (p.isdeing || !other.compareTag(tags::Player())) return;
    killCharacter(*this, {Personnage, personnagecd, ParticleSytemedie}, BurstAt::Body);
    startRoutine(diesequence());
}

void diepersonnage1::onTriggerExit(bs::GameObject& other) {
    if (other.compareTag(tags::Player())) PlayerCharacter::instance->isBlocked = true;
}

bs::Routine diepersonnage1::diesequence() { return deathSequence(this, Personnage, ParticleSytemedie); }
