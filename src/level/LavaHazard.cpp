#include "level/LavaHazard.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "level/Death.h"
#include "level/DeathCause.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "render/ParticleSystem.h"
#include "state/Tags.h"

const bs::TypeInfo& LavaHazard::typeInfo() {
    using T = LavaHazard;
    static const bs::TypeInfo t = bs::describe<T>("diepersonnage2")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::personnagecd>("personnagecd")
                                      .field<&T::ParticleSytemedie>("ParticleSytemedie")
                                      .field<&T::ParticleSytemedieclone>("ParticleSytemedieclone")
                                      .field<&T::PersonnageClone>("PersonnageClone");
    return t;
}

void LavaHazard::onTriggerEnter(bs::GameObject& other) {
    PlayerCharacter& p = PlayerCharacter::current();
    // While the character dies, blocks are left alone too.
    if (p.isDying()) return;
    if (other.compareTag(tags::Player())) {
        reportDeathCause(DeathCause::Lava);
        killCharacter(*this, {Personnage, personnagecd, ParticleSytemedie}, BurstAt::Body);
        startRoutine(deathSequenceRoutine());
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

bs::Routine LavaHazard::deathSequenceRoutine() { return deathSequence(this, Personnage, ParticleSytemedie); }
