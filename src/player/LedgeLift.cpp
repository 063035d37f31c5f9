#include "player/LedgeLift.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"

const bs::TypeInfo& LedgeLift::typeInfo() {
    static const bs::TypeInfo t = bs::describe<LedgeLift>("posecorrection");
    return t;
}

void LedgeLift::onTriggerEnter(bs::GameObject& other) {
    if (!other.compareTag(tags::PoseCorrect()) || PlayerCharacter::current().isDying()) return;
    bs::GameObject* parent = other.parent();
    if (!parent) return;
    parent->setPosition({parent->position().x, gameObject().position().y + 0.35f, -1});
    bs::Body& body = parent->require<bs::Body>();
    body.setVelocity({0, 0});
    body.setVelocity({3.5f, 0});
}
