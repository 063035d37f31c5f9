#pragma once
// Raw Box2D beside the engine: a copy of the engine's world (bodies, masses,
// fixtures, velocities, sleep) in a world of its own with no contact listener,
// so the engine's records are never touched and the copy's step is Box2D's
// cost alone.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "physics/Physics.h"

namespace bench {

inline std::unique_ptr<b2World> cloneWorld(const b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    to->SetAllowSleeping(from.GetAllowSleeping());
    to->SetWarmStarting(from.GetWarmStarting());
    to->SetContinuousPhysics(from.GetContinuousPhysics());
    to->SetSubStepping(from.GetSubStepping());
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef d;
        d.type = b->GetType();
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.linearDamping = b->GetLinearDamping();
        d.angularDamping = b->GetAngularDamping();
        d.allowSleep = b->IsSleepingAllowed();
        d.awake = b->IsAwake();
        d.fixedRotation = b->IsFixedRotation();
        d.bullet = b->IsBullet();
        d.enabled = b->IsEnabled();
        d.gravityScale = b->GetGravityScale();
        b2Body* c = to->CreateBody(&d);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            c->CreateFixture(&fd);
        }
        if (d.type == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            c->SetMassData(&md);
        }
        c->SetAwake(d.awake);
    }
    return to;
}

inline void rawStep(b2World& w) {
    w.Step(bs::Time::fixedDelta, bs::Physics::kVelocityIterations, bs::Physics::kPositionIterations);
}

// Box2D's own timing of the last b2World::Step the engine ran (the world
// keeps it in its profile): the raw cost of the step in place, on the same
// world at the same moment, caches and all.
inline double inPlaceStepSeconds(const b2World& w) { return double(w.GetProfile().step) / 1000.0; }

// The largest distance between a body of the engine's world and its copy's
// (Box2D puts a new body first in its list, so the copy lists them reversed).
inline double largestPositionGap(const b2World& engine, const b2World& copy) {
    std::vector<const b2Body*> copied;
    for (const b2Body* q = copy.GetBodyList(); q; q = q->GetNext()) copied.push_back(q);
    double gap = 0;
    auto q = copied.rbegin();
    for (const b2Body* p = engine.GetBodyList(); p && q != copied.rend(); p = p->GetNext(), ++q)
        gap = std::max(gap, double(b2Distance(p->GetPosition(), (*q)->GetPosition())));
    return gap;
}

// One step of a fresh copy of the world, after one untimed step that makes
// its contacts and warms its solver as the engine's world already is.
inline double rawStepSeconds(const b2World& engineWorld) {
    auto copy = cloneWorld(engineWorld);
    rawStep(*copy);
    const auto t0 = std::chrono::steady_clock::now();
    rawStep(*copy);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace bench
