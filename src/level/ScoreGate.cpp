#include "level/ScoreGate.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "level/HudCall.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"
#include "ui/Label.h"

const bs::TypeInfo& ScoreGate::typeInfo() {
    static const bs::TypeInfo t = bs::describe<ScoreGate>("Postiondetector").field<&ScoreGate::Score>("Score");
    return t;
}

void ScoreGate::onTriggerEnter(bs::GameObject& other) {
    if (!other.compareTag(tags::Player())) return;
    const bs::Vec3 at = other.position();
    bs::PrefStore& prefs = bs::engine().prefs();
    prefs.setFloat(state::keys::Positiondux, at.x);
    prefs.setFloat(state::keys::Positionduy, at.y);
    callHud(*this, "addscore1", &Hud::addscore1);
    bs::destroy(gameObject());
}
