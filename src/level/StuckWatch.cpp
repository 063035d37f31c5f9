#include "level/StuckWatch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "level/Death.h"
#include "level/DeathCause.h"
#include "physics/BoxCollider.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"

const bs::TypeInfo& StuckWatch::typeInfo() {
    using T = StuckWatch;
    static const bs::TypeInfo t = bs::describe<T>("Stuckwatch")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::personnagecd>("personnagecd")
                                      .field<&T::ParticleSytemedie>("ParticleSytemedie")
                                      .field<&T::stillTime>("stillTime")
                                      .field<&T::bestX>("bestX")
                                      .field<&T::lowestGround>("lowestGround");
    return t;
}

bool StuckWatch::runIsOn() {
    if (!m_hud) {
        Hud* m = Hud::find(bs::engine());
        if (!m) return false;
        m_hud = bs::Ref<Hud>(*m);
    }
    return m_hud->runIsOn();
}

void StuckWatch::onStart() {
    float lowest = std::numeric_limits<float>::max();
    bs::engine().forEachWithTag(tags::Groundup(), [&](bs::GameObject& g) {
        const auto* c = g.get<bs::BoxCollider>();
        if (!c) return;
        const float h = c->size().y * std::abs(g.localScale().y);
        lowest = std::min(lowest, g.position().y + c->offset().y - h / 2);
    });
    lowestGround = lowest == std::numeric_limits<float>::max() ? -1000.f : lowest;
}

void StuckWatch::onFrame() {
    PlayerCharacter& p = PlayerCharacter::current();
    const bs::Vec3 at = Personnage->position();
    if (p.isDying() || !runIsOn()) {
        // Before the run, behind a panel or after a continue: a new stretch.
        stillTime = 0;
        bestX = at.x;
        return;
    }
    if (at.y < lowestGround) return endRun(DeathCause::Fell);
    if (at.x > bestX + kHeadway) {
        bestX = at.x;
        stillTime = 0;
        return;
    }
    stillTime += bs::engine().time().delta;
    if (stillTime >= kStillLimit) endRun(pinnedUnderCeiling() ? DeathCause::Ceiling : DeathCause::Wall);
}

namespace {
struct Box {
    float x0, y0, x1, y1;
};
void forEachBox(const bs::Tag& tag, const std::function<void(const Box&)>& f) {
    bs::engine().forEachWithTag(tag, [&](bs::GameObject& g) {
        const auto* c = g.get<bs::BoxCollider>();
        if (!c || !c->enabled()) return;
        const bs::Vec3 p = g.position();
        const float w = c->size().x * std::abs(g.localScale().x), h = c->size().y * std::abs(g.localScale().y);
        const float x0 = p.x + c->offset().x - w / 2, y0 = p.y + c->offset().y - h / 2;
        f({x0, y0, x0 + w, y0 + h});
    });
}
}  // namespace

// The terrain face right in front of the character hangs from above: its
// lowest piece rests on nothing (a ceiling, however high the column pushed
// the character up it). A wall's lowest piece stands on the ground, a step
// or a platform.
bool StuckWatch::pinnedUnderCeiling() const {
    const bs::Vec3 at = Personnage->position();
    const float front = at.x + kHalfSize, top = at.y + kHalfSize;
    Box face{0, std::numeric_limits<float>::max(), 0, 0};
    forEachBox(tags::Groundup(), [&](const Box& b) {
        if (std::abs(b.x0 - front) <= kReach && b.y0 < top && b.y0 < face.y0) face = b;
    });
    if (face.y0 == std::numeric_limits<float>::max()) return false;
    bool rests = false;
    const auto under = [&](const Box& b) {
        if (b.x0 < face.x1 && b.x1 > face.x0 && std::abs(b.y1 - face.y0) <= kReach) rests = true;
    };
    for (const bs::Tag* tag : {&tags::Groundup(), &tags::Plate(), &tags::roche()}) forEachBox(*tag, under);
    return !rests;
}

void StuckWatch::endRun(DeathCause cause) {
    stillTime = 0;
    reportDeathCause(cause);
    killCharacter(*this, {Personnage, personnagecd, ParticleSytemedie}, BurstAt::Body);
    startRoutine(deathSequence(this, Personnage, ParticleSytemedie));
}
