#include "level/FinishCelebration.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "player/PlayerCharacter.h"
#include "render/ParticleSystem.h"
#include "state/Tags.h"

const bs::TypeInfo& FinishCelebration::typeInfo() {
    using T = FinishCelebration;
    static const bs::TypeInfo t = bs::describe<T>("PArticleendlevl1")
                                      .field<&T::Particleendlevel>("Particleendlevel")
                                      .field<&T::Particleendlevel1>("Particleendlevel1")
                                      .field<&T::Particleendlevel2>("Particleendlevel2");
    return t;
}

void FinishCelebration::onTriggerEnter(bs::GameObject& other) {
    if (!other.compareTag(tags::Player())) return;
    Particleendlevel->require<bs::ParticleSystem>().play();
    Particleendlevel1->require<bs::ParticleSystem>().play();
    Particleendlevel2->require<bs::ParticleSystem>().play();
    PlayerCharacter& p = PlayerCharacter::current();
    p.blockStacking();
    p.endFireMode();
}
