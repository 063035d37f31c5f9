#include "player/RemoveOnHazard.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "state/Tags.h"

const bs::TypeInfo& RemoveOnHazard::typeInfo() {
    static const bs::TypeInfo t = bs::describe<RemoveOnHazard>("stopmouvementclone");
    return t;
}

void RemoveOnHazard::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Die())) bs::destroy(gameObject());
}
