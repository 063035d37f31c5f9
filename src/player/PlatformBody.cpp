#include "player/PlatformBody.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "player/BlockBurst.h"
#include "player/PlayerCharacter.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"

const bs::TypeInfo& PlatformBody::typeInfo() {
    static const bs::TypeInfo t = bs::describe<PlatformBody>("P")
                                      .field<&PlatformBody::ParticleSytemedieclone>("ParticleSytemedieclone")
                                      .field<&PlatformBody::PersonnageClone>("PersonnageClone");
    return t;
}

void PlatformBody::onStart() {
    const int pl = state::readWithDefault(bs::engine().prefs(), state::keys::Pl, state::defaults::Pl);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(pl));
}

void PlatformBody::onCollisionStay(bs::GameObject& other) {
    if (!other.compareTag(tags::PlayerClone()) || !PlayerCharacter::current().isFiring()) return;
    PersonnageClone = other;
    breakBlock(other, *ParticleSytemedieclone);
}
