#include "player/stopmouvementclone.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "state/Tags.h"

const bs::TypeInfo& stopmouvementclone::typeInfo() {
    static const bs::TypeInfo t = bs::describe<stopmouvementclone>("stopmouvementclone");
    return t;
}

void stopmouvementclone::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Die())) bs::destroy(gameObject());
}
