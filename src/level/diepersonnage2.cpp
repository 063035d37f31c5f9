#include "level/diepersonnage2.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "level/Death.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "render/ParticleSystem.h"
#include "state/Tags.h"

const bs::TypeInfo& diepersonnage2::typeInfo() {
    using T = diepersonnage2;
    static const bs::TypeInfo t = bs::describe<T>("diepersonnage2")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::personnagecd>("personnagecd")
                                      .field<&T::ParticleSytemedie>("ParticleSytemedie")
                                      .field<&T::ParticleSytemedieclone>("ParticleSytemedieclone")
                                      .field<&T::PersonnageClone>("PersonnageClone");
    return t;
}

void diepersonnage2::onTriggerEnter(bs::GameObject& other) {
    PlayerCharacter& p = *PlayerCharacter::instance;
    // While the character dies, blocks are left alone too.
    if (p.isdeing) return;
    if (other.compareTag(tags::Player())) {
        killCharacter(*this, {Personnage, personnagecd, ParticleSytemedie}, BurstAt::Body);
        startRoutine(diesequence());
    }
    if (!other.compareTag(tags::PlayerClone())) return;
    bs::engine().forEachWithTag(tags::PlayerClone(),
                                [](bs::GameObject& block) { block.require<bs::Body>().setGravityScale(3); });
    PersonnageClone = other;
    const bs::Vec3 at = other.position();
    ParticleSytemedieclone->setPosition({at.x, at.y, 0});
    ParticleSytemedieclone->require<bs::ParticleSystem>().play();
    bs::destroy(other);
}

bs::Routine diepersonnage2::diesequence() { return deathSequence(this, Personnage, ParticleSytemedie); }
