#include "player/colll.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "player/Personnagescrp.h"
#include "state/Tags.h"

const bs::TypeInfo& colll::typeInfo() {
    static const bs::TypeInfo t = bs::describe<colll>("colll").field<&colll::Personnage>("Personnage");
    return t;
}

void colll::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup()) && !Personnagescrp::instance->isfiring)
        Personnage->require<Personnagescrp>().isBlocked = true;
    if (other.compareTag(tags::roche())) Personnage->require<Personnagescrp>().isBlocked = true;
}

void colll::onTriggerExit(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup()) || other.compareTag(tags::roche()))
        Personnage->require<Personnagescrp>().isBlocked = false;
}
