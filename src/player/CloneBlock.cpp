#include "player/CloneBlock.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"

bs::Ref<CloneBlock> CloneBlock::instance1;

const bs::TypeInfo& CloneBlock::typeInfo() {
    using T = CloneBlock;
    static const bs::TypeInfo t =
        bs::describe<T>("PersonnageClonescrp").field<&T::RB>("RB").field<&T::vitesse>("vitesse");
    return t;
}

void CloneBlock::onCreate() { instance1 = bs::Ref<CloneBlock>(gameObject().handle(), index()); }

void CloneBlock::onStart() {
    const int pc = state::readWithDefault(bs::engine().prefs(), state::keys::PC, state::defaults::PC);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(pc));
    SetVelocity(vitesse, 0);
}

void CloneBlock::SetVelocity(float xVelocity, float yVelocity) { RB->setVelocity({xVelocity, yVelocity}); }

void CloneBlock::onCollisionEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup()) || other.compareTag(tags::roche())) RB->setGravityScale(3.5f);
}

void CloneBlock::onFrame() {
    const bs::GameObject* player = bs::findWithTag(tags::Player());
    if (!player) return;
    if (gameObject().position().x < player->position().x - 2) bs::destroy(gameObject());
}
