#include "player/P.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "player/BlockBurst.h"
#include "player/Personnagescrp.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"

const bs::TypeInfo& P::typeInfo() {
    static const bs::TypeInfo t = bs::describe<P>("P")
                                      .field<&P::ParticleSytemedieclone>("ParticleSytemedieclone")
                                      .field<&P::PersonnageClone>("PersonnageClone");
    return t;
}

void P::onStart() {
    const int pl = state::readWithDefault(bs::engine().prefs(), state::keys::Pl, state::defaults::Pl);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(pl));
}

void P::onCollisionStay(bs::GameObject& other) {
    if (!other.compareTag(tags::PlayerClone()) || !Personnagescrp::instance->isfiring) return;
    PersonnageClone = other;
    breakBlock(other, *ParticleSytemedieclone);
}
