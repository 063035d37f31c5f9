#include "player/CloneBlockSensor.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"

const bs::TypeInfo& CloneBlockSensor::typeInfo() {
    static const bs::TypeInfo t =
        bs::describe<CloneBlockSensor>("colllclone").field<&CloneBlockSensor::PersonnageClonecol>("PersonnageClonecol");
    return t;
}

void CloneBlockSensor::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::PlayerClone()) && !PlayerCharacter::current().isFiring())
        other.require<bs::Body>().setGravityScale(0.5f);
    if (other.compareTag(tags::Player())) {
        if (bs::GameObject* block = gameObject().parent())
            bs::engine().prefs().setString(state::keys::detector, block->name());
    }
}

void CloneBlockSensor::onTriggerExit(bs::GameObject& other) {
    if (!other.compareTag(tags::PlayerClone()) || PlayerCharacter::current().isFiring()) return;
    bs::Body& body = other.require<bs::Body>();
    PersonnageClonecol = bs::Ref<bs::Body>(other.handle(), body.index());
    startRoutine(pulseGravity());
}

bs::Routine CloneBlockSensor::pulseGravity() {
    // The routine ends with its sensor (the engine drops it) or with the body.
    co_await bs::waitSeconds(0.0001f);
    if (!PersonnageClonecol) co_return;
    PersonnageClonecol->setGravityScale(0.5f);
    co_await bs::waitSeconds(0.01f);
    if (!PersonnageClonecol) co_return;
    PersonnageClonecol->setGravityScale(3);
}
