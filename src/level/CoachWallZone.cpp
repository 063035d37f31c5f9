#include "level/CoachWallZone.h"

#include <cmath>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Coach.h"
#include "physics/BoxCollider.h"
#include "state/Tags.h"

const bs::TypeInfo& CoachWallZone::typeInfo() {
    static const bs::TypeInfo t = bs::describe<CoachWallZone>("coachwall");
    return t;
}

void CoachWallZone::onTriggerEnter(bs::GameObject& other) {
    if (!other.compareTag(tags::Player())) return;
    Coach* coach = Coach::find(bs::engine());
    if (!coach) return;
    const auto& c = gameObject().require<bs::BoxCollider>();
    const bs::Vec3 at = gameObject().position();
    const float rightEdge = at.x + c.offset().x + c.size().x * std::abs(gameObject().localScale().x) / 2;
    coach->nearWall(rightEdge, at.y);
}
