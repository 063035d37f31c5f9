#include "player/PersonnageClonescrp.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"

bs::Ref<PersonnageClonescrp> PersonnageClonescrp::instance1;

const bs::TypeInfo& PersonnageClonescrp::typeInfo() {
    using T = PersonnageClonescrp;
    static const bs::TypeInfo t =
        bs::describe<T>("PersonnageClonescrp").field<&T::RB>("RB").field<&T::vitesse>("vitesse");
    return t;
}

void PersonnageClonescrp::onCreate() { instance1 = bs::Ref<PersonnageClonescrp>(gameObject().handle(), index()); }

void PersonnageClonescrp::onStart() {
    const int pc = state::readWithDefault(bs::engine().prefs(), state::keys::PC, state::defaults::PC);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(pc));
    SetVelocity(vitesse, 0);
}

void PersonnageClonescrp::SetVelocity(float xVelocity, float yVelocity) { RB->setVelocity({xVelocity, yVelocity}); }

void PersonnageClonescrp::onCollisionEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup()) || other.compareTag(tags::roche())) RB->setGravityScale(3.5f);
}

void PersonnageClonescrp::onFrame() {
    const bs::GameObject* player = bs::findWithTag(tags::Player());
    if (!player) return;
    if (gameObject().position().x < player->position().x - 2) bs::destroy(gameObject());
}
