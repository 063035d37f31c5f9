#include "level/BreakableObstacle.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "core/LoadContext.h"
#include "flow/CameraFollow.h"
#include "flow/Hud.h"
#include "level/Feedback.h"
#include "level/HudCall.h"
#include "physics/BoxCollider.h"
#include "player/BlockBurst.h"
#include "player/PlayerCharacter.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"

const bs::TypeInfo& BreakableObstacle::typeInfo() {
    using O = BreakableObstacle;
    static const bs::TypeInfo t = bs::describe<O>("obchangesprite")
                                      .field<&O::ParticleSytemedieclone>("ParticleSytemedieclone")
                                      .field<&O::PersonnageClone>("PersonnageClone")
                                      .validate<&O::checkChildren>();
    return t;
}

void BreakableObstacle::checkChildren(const BreakableObstacle& o, bs::LoadContext& ctx) {
    const size_t n = o.gameObject().childCount();
    if (n < size_t(kHiddenChildren))
        ctx.fail("a destructible obstacle needs at least " + std::to_string(kHiddenChildren) +
                 " children (its break hides children 0 to 3); it has " + std::to_string(n));
}

void BreakableObstacle::onStart() {
    const int ob1 = state::readWithDefault(bs::engine().prefs(), state::keys::Ob1, state::defaults::Ob1);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(ob1));
}

void BreakableObstacle::onCollisionEnter(bs::GameObject& other) {
    PlayerCharacter& p = PlayerCharacter::current();
    if (other.compareTag(tags::Player()) && p.isFiring()) {
        p.allowStacking();
        p.SetVelocity(PlayerCharacter::kRunSpeed, 0);
        breakOnce();
    }
    if (other.compareTag(tags::PlayerClone()) && p.isFiring()) {
        PersonnageClone = other;
        breakBlock(other, *ParticleSytemedieclone);
    }
}

void BreakableObstacle::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Fire())) breakOnce();
}

void BreakableObstacle::breakOnce() {
    if (gameObject().require<bs::BoxCollider>().enabled()) startRoutine(breakRoutine());
}

namespace {
// The debris: the first particle system on the obstacle or its shown children.
bs::ParticleSystem* debris(bs::GameObject& o) {
    if (auto* ps = o.get<bs::ParticleSystem>()) return ps;
    for (bs::GameObject* c : o.children())
        if (c->shown())
            if (auto* ps = debris(*c)) return ps;
    return nullptr;
}
}  // namespace

bs::Routine BreakableObstacle::breakRoutine() {
    bs::GameObject& me = gameObject();
    me.require<bs::SpriteRenderer>().enabled = false;
    me.require<bs::BoxCollider>().setEnabled(false);
    for (int k = 0; k < kHiddenChildren; ++k) me.child(size_t(k)).setActive(false);
    if (bs::ParticleSystem* ps = debris(me)) ps->play();
    callHud(*this, "addscore", &Hud::addscore);
    playFeedback(*this, kVibrationMs);
    CameraFollow::shake(Shake::Break);
    co_await bs::waitSeconds(1);
    bs::destroy(gameObject());
}
