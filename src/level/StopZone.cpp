#include "level/StopZone.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"

const bs::TypeInfo& StopZone::typeInfo() {
    static const bs::TypeInfo t = bs::describe<StopZone>("Endoflevelspeedzero");
    return t;
}

namespace {
void stopRunning(bs::GameObject& o) {
    bs::Body& body = o.require<bs::Body>();
    body.setVelocity({0, body.velocity().y});
}
}  // namespace

void StopZone::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::PlayerClone())) {
        stopRunning(other);
        PlayerCharacter::current().blockStacking();
    }
    if (other.compareTag(tags::Player())) stopRunning(other);
}
