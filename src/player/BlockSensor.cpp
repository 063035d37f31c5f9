#include "player/BlockSensor.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"

const bs::TypeInfo& BlockSensor::typeInfo() {
    static const bs::TypeInfo t = bs::describe<BlockSensor>("collperclone")
                                      .field<&BlockSensor::Personnage>("Personnage")
                                      .field<&BlockSensor::Personnagec>("Personnagec");
    return t;
}

void BlockSensor::onTriggerEnter(bs::GameObject& other) {
    if (!other.compareTag(tags::PlayerClone())) return;
    Personnagec = other.name();
    Personnage->require<bs::Body>().setGravityScale(0.5f);
}

void BlockSensor::onTriggerExit(bs::GameObject& other) {
    if (other.compareTag(tags::PlayerClone()) && other.name() == bs::engine().prefs().getString(state::keys::detector))
        startRoutine(pulseGravity());
}

bs::Routine BlockSensor::pulseGravity() {
    co_await bs::waitSeconds(0.0001f);
    Personnage->require<bs::Body>().setGravityScale(0.25f);
    co_await bs::waitSeconds(0.01f);
    Personnage->require<bs::Body>().setGravityScale(3.5f);
}
