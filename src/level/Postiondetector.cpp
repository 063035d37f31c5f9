#include "level/Postiondetector.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/CanavasManager.h"
#include "level/CanavasCall.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"
#include "ui/Label.h"

const bs::TypeInfo& Postiondetector::typeInfo() {
    static const bs::TypeInfo t =
        bs::describe<Postiondetector>("Postiondetector").field<&Postiondetector::Score>("Score");
    return t;
}

void Postiondetector::onTriggerEnter(bs::GameObject& other) {
    if (!other.compareTag(tags::Player())) return;
    const bs::Vec3 at = other.position();
    bs::PrefStore& prefs = bs::engine().prefs();
    prefs.setFloat(state::keys::Positiondux, at.x);
    prefs.setFloat(state::keys::Positionduy, at.y);
    callCanavasManager(*this, "addscore1", &CanavasManager::addscore1);
    bs::destroy(gameObject());
}
