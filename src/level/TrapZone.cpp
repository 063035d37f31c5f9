#include "level/TrapZone.h"

#include <cmath>

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Physics.h"
#include "state/Tags.h"

const bs::TypeInfo& TrapZone::typeInfo() {
    using M = TrapZone;
    static const bs::TypeInfo t = bs::describe<M>("moveobstacle")
                                      .field<&M::obstaclemoving>("obstaclemoving")
                                      .field<&M::obsposx>("obsposx")
                                      .field<&M::obsposy>("obsposy")
                                      .field<&M::T>("T")
                                      .field<&M::multip>("multip")
                                      .field<&M::move>("move")
                                      .field<&M::thismove>("thismove")
                                      .layoutTarget("obsposx", "obsposy");
    return t;
}

void TrapZone::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Player())) move = true;
}

void TrapZone::onFixedStep() {
    if (!move || !thismove) return;
    T = bs::engine().physics().stepLength();
    const bs::Vec3 at = obstaclemoving->position();
    const float dx = obsposx - at.x, dy = obsposy - at.y;
    const float left = std::sqrt(dx * dx + dy * dy);
    const float stride = multip * T;
    // Resting on the target, or a speed that would run it backwards.
    if (left == 0 || stride <= 0) return;
    if (left <= stride) {
        obstaclemoving->setPosition({obsposx, obsposy, 0});
        return;
    }
    obstaclemoving->setPosition({at.x + dx / left * stride, at.y + dy / left * stride, 0});
}
