#include "player/TerrainSensor.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"

const bs::TypeInfo& TerrainSensor::typeInfo() {
    static const bs::TypeInfo t = bs::describe<TerrainSensor>("colll").field<&TerrainSensor::Personnage>("Personnage");
    return t;
}

void TerrainSensor::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup()) && !PlayerCharacter::current().isFiring())
        Personnage->require<PlayerCharacter>().blockStacking();
    if (other.compareTag(tags::roche())) Personnage->require<PlayerCharacter>().blockStacking();
}

void TerrainSensor::onTriggerExit(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup()) || other.compareTag(tags::roche()))
        Personnage->require<PlayerCharacter>().allowStacking();
}
