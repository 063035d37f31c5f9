#include "physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Engine.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"

namespace bs {
namespace {
constexpr double kPi = 3.14159265358979323846;

// Box2D keeps a fixture's user data as an integer; it holds the collider it was
// made for, so the cast back is the only way to it.
BoxCollider* colliderOf(b2Fixture* f) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<BoxCollider*>(f->GetUserData().pointer);
}

void eraseIndex(std::vector<uint32_t>& v, uint32_t i) {
    auto it = std::find(v.begin(), v.end(), i);
    if (it != v.end()) v.erase(it);
}
}  // namespace

// Box2D calls these inside its step and inside body and fixture removal:
// they only record.
class Physics::Listener : public b2ContactListener {
public:
    explicit Listener(Physics& p) : m_physics(p) {}
    void BeginContact(b2Contact* c) override { m_physics.began(c); }
    void EndContact(b2Contact* c) override { m_physics.ended(c); }

private:
    Physics& m_physics;
};

Physics::Physics(Engine& e)
    : m_engine(e),
      m_world(std::make_unique<b2World>(b2Vec2(m_gravity.x, m_gravity.y))),
      m_listener(std::make_unique<Listener>(*this)) {
    m_world->SetContactListener(m_listener.get());
    // Room up front, so a level's steps never grow these. The busiest of the
    // game's levels, played through, peaks at 71 contact records and 34
    // bodies; a stacked column of 200 blocks needs about 1,200 contacts and
    // grows the lists once, as it is built.
    constexpr size_t kContacts = 512;
    constexpr size_t kBodies = 256;
    m_records.reserve(kContacts);
    m_freeRecords.reserve(kContacts);
    m_begins.reserve(kContacts);
    m_ends.reserve(kContacts);
    m_solid.reserve(kContacts);
    m_pending.reserve(kContacts);
    m_bodies.reserve(kBodies);
    m_moving.reserve(kBodies);
}

Physics::~Physics() { m_world->SetContactListener(nullptr); }

void Physics::setGravity(Vec2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        std::fprintf(stderr, "blockstep: gravity (%g, %g) is not a finite vector; kept (%g, %g)\n", double(g.x),
                     double(g.y), double(m_gravity.x), double(m_gravity.y));
        return;
    }
    if (g == m_gravity) return;
    m_gravity = g;
    m_world->SetGravity(b2Vec2(g.x, g.y));
    // Bodies asleep under the old gravity would float under the new one.
    for (b2Body* b = m_world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics::addBody(Body& b) {
    m_bodies.push_back(&b);
    bodiesChanged();
}

void Physics::removeBody(Body& b) {
    auto it = std::find(m_bodies.begin(), m_bodies.end(), &b);
    if (it != m_bodies.end()) m_bodies.erase(it);
    bodiesChanged();
}

// ---------------------------------------------------------------- records

Physics::Record* Physics::record(RecordRef r) {
    if (r.index >= m_records.size()) return nullptr;
    Record& rec = m_records[r.index];
    return rec.used && rec.gen == r.gen ? &rec : nullptr;
}

Physics::RecordRef Physics::newRecord() {
    uint32_t i;
    if (!m_freeRecords.empty()) {
        i = m_freeRecords.back();
        m_freeRecords.pop_back();
    } else {
        i = uint32_t(m_records.size());
        m_records.emplace_back();
    }
    Record& r = m_records[i];
    const uint32_t gen = r.gen;
    r = Record{};
    r.gen = gen;
    r.used = true;
    return {i, gen};
}

void Physics::freeRecord(RecordRef ref) {
    Record* r = record(ref);
    if (!r) return;
    r->used = false;
    r->a = r->b = nullptr;
    r->contact = nullptr;
    if (++r->gen == 0) r->gen = 1;
    m_freeRecords.push_back(ref.index);
}

void Physics::began(b2Contact* c) {
    BoxCollider* a = colliderOf(c->GetFixtureA());
    BoxCollider* b = colliderOf(c->GetFixtureB());
    if (!a || !b) return;
    if (b->m_id < a->m_id) std::swap(a, b);
    const RecordRef ref = newRecord();
    Record& r = m_records[ref.index];
    r.a = a;
    r.b = b;
    r.contact = c;
    r.beganStep = m_steps;
    r.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    r.touching = true;
    a->m_contacts.push_back(ref.index);
    b->m_contacts.push_back(ref.index);
    m_begins.push_back(ref);
}

void Physics::ended(b2Contact* c) {
    BoxCollider* a = colliderOf(c->GetFixtureA());
    if (!a) return;
    uint32_t found = UINT32_MAX;
    for (uint32_t i : a->m_contacts)
        if (m_records[i].contact == c) {
            found = i;
            break;
        }
    if (found == UINT32_MAX) return;
    Record& r = m_records[found];
    eraseIndex(r.a->m_contacts, found);
    eraseIndex(r.b->m_contacts, found);
    r.touching = false;
    r.contact = nullptr;
    const RecordRef ref{found, r.gen};
    if (m_inStep) {
        m_ends.push_back(ref);
    } else {
        // Ended by code: a begin still waiting in this dispatch is dropped with it.
        if (!r.announced) r.cancelled = true;
        m_pending.push_back(ref);
    }
}

// ---------------------------------------------------------------- step

void Physics::step(float dt) {
    if (!(dt > 0)) return;
    deliverEnds(false);
    ++m_steps;
    m_inStep = true;
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    m_inStep = false;
    order(m_begins);
    order(m_ends);
    for (const RecordRef ref : m_begins)
        if (Record* r = record(ref); r && !r->trigger) m_solid.push_back(ref);
    syncBodies();
    dispatch();
    deliverEnds(false);
}

// Within a step, by the attach order of the first side, then of the second.
void Physics::order(std::vector<RecordRef>& events) {
    std::sort(events.begin(), events.end(), [this](RecordRef x, RecordRef y) {
        const Record& a = m_records[x.index];
        const Record& b = m_records[y.index];
        return a.a->m_id != b.a->m_id ? a.a->m_id < b.a->m_id : a.b->m_id < b.b->m_id;
    });
}

void Physics::syncBodies() {
    // Static bodies never move in a step: a level's ground and walls are passed by unseen.
    if (m_movingStale) {
        m_moving.clear();
        for (Body* b : m_bodies)
            if (!b->m_body || b->m_body->GetType() != b2_staticBody) m_moving.push_back(b);
        m_movingStale = false;
    }
    for (Body* b : m_moving) {
        b2Body* body = b->m_body;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const bool awake = body->IsAwake();
        // A body that fell asleep in this step still moved in it.
        if (awake || b->m_wasAwake) {
            const b2Vec2 p = body->GetPosition();
            const float angle = body->GetAngle();
            if (angle != b->m_angleSeen) {
                b->m_angleSeen = angle;
                b->m_degreesSeen = float(double(angle) * 180.0 / kPi);
            }
            b->gameObject().syncFromBody({p.x, p.y}, b->m_degreesSeen);
        }
        b->m_wasAwake = awake;
    }
}

void Physics::dispatch() {
    announceBegins(true);
    endTriggers();
    announceBegins(false);
    stayTouching();
    for (const RecordRef ref : m_ends)
        if (Record* r = record(ref); r && !r->trigger) freeRecord(ref);
    m_begins.clear();
    m_ends.clear();
}

// This step's begins of one kind: trigger overlaps, or solid collisions.
void Physics::announceBegins(bool triggers) {
    const Hook h = triggers ? Hook::TriggerEnter : Hook::CollisionEnter;
    for (size_t i = 0; i < m_begins.size(); ++i)
        if (Record* r = record(m_begins[i]); r && r->trigger == triggers) announce(m_begins[i], h);
}

void Physics::endTriggers() {
    for (size_t i = 0; i < m_ends.size(); ++i) {
        const RecordRef ref = m_ends[i];
        Record* r = record(ref);
        if (!r || !r->trigger) continue;
        if (!r->announced) {
            freeRecord(ref);
        } else if (r->a->gameObject().destroyed() || r->b->gameObject().destroyed()) {
            // A destroyed object appears in no more events of this dispatch;
            // the other side hears of the end when the object is released.
            m_pending.push_back(ref);
        } else {
            exit(ref);
            freeRecord(ref);
        }
    }
}

void Physics::stayTouching() {
    // Hooks cannot add contacts (only the world step does), so the list can
    // be compacted while it is walked.
    const bool anyoneHears = m_engine.anyCollisionStayHook();
    size_t kept = 0;
    for (size_t i = 0; i < m_solid.size(); ++i) {
        const RecordRef ref = m_solid[i];
        Record* r = record(ref);
        if (!r || !r->touching) continue;
        m_solid[kept++] = ref;
        if (anyoneHears && r->announced && r->beganStep != m_steps && staysHeard(*r)) stay(ref);
    }
    m_solid.resize(kept);
}

void Physics::announce(RecordRef ref, Hook h) {
    Record* r = record(ref);
    if (!r || r->cancelled) return;
    BoxCollider& a = *r->a;
    BoxCollider& b = *r->b;
    if (a.gameObject().destroyed() || b.gameObject().destroyed()) return;
    r->announced = true;
    deliver(a, b.gameObject(), h);
    deliver(b, a.gameObject(), h);
}

// Most touching pairs (blocks on blocks) have no one to tell: that is worked
// out once, from the record alone, until a component is added somewhere.
bool Physics::staysHeard(Record& r) {
    const uint64_t added = GameObject::componentsAdded();
    if (r.hooksSeen != added) {
        r.a->hooks();
        r.b->hooks();
        r.stayHeard = ((r.a->m_hookBits | r.b->m_hookBits) & kHookCollisionStay) != 0;
        r.hooksSeen = added;
    }
    return r.stayHeard;
}

void Physics::stay(RecordRef ref) {
    Record* r = record(ref);
    if (!r) return;
    BoxCollider& a = *r->a;
    BoxCollider& b = *r->b;
    if (a.gameObject().destroyed() || b.gameObject().destroyed()) return;
    // Most touching pairs (blocks on blocks) have no one to tell.
    a.hooks();
    b.hooks();
    if (!((a.m_hookBits | b.m_hookBits) & kHookCollisionStay)) return;
    deliver(a, b.gameObject(), Hook::CollisionStay);
    deliver(b, a.gameObject(), Hook::CollisionStay);
}

void Physics::exit(RecordRef ref) {
    Record* r = record(ref);
    if (!r) return;
    BoxCollider& a = *r->a;
    BoxCollider& b = *r->b;
    deliver(a, b.gameObject(), Hook::TriggerExit);
    deliver(b, a.gameObject(), Hook::TriggerExit);
}

void Physics::deliver(BoxCollider& self, GameObject& other, Hook h) {
    GameObject& me = self.gameObject();
    self.hooks();
    // By index: a hook may add behaviours, which rebuilds the list later.
    for (size_t i = 0; i < self.m_hooks.size(); ++i) {
        if (!me.shown()) return;  // hidden or destroyed by an earlier hook
        // An end may name an object destroyed meanwhile; nothing else may.
        if (h != Hook::TriggerExit && other.destroyed()) return;
        Behaviour* b = self.m_hooks[i];
        if (!b->started()) continue;
        switch (h) {
            case Hook::TriggerEnter:
                m_engine.guard("onTriggerEnter", b, [&] { b->onTriggerEnter(other); });
                break;
            case Hook::TriggerExit:
                m_engine.guard("onTriggerExit", b, [&] { b->onTriggerExit(other); });
                break;
            case Hook::CollisionEnter:
                m_engine.guard("onCollisionEnter", b, [&] { b->onCollisionEnter(other); });
                break;
            case Hook::CollisionStay:
                m_engine.guard("onCollisionStay", b, [&] { b->onCollisionStay(other); });
                break;
        }
    }
}

void Physics::deliverEnds(bool atRelease) {
    if (m_pending.empty()) return;
    // Exit hooks may end more overlaps: the list grows while it is walked.
    size_t kept = 0;
    for (size_t i = 0; i < m_pending.size(); ++i) {
        const RecordRef ref = m_pending[i];
        Record* r = record(ref);
        if (!r) continue;
        if (!r->announced || !r->trigger) {
            freeRecord(ref);
            continue;
        }
        if (!atRelease && (r->a->gameObject().destroyed() || r->b->gameObject().destroyed())) {
            m_pending[kept++] = ref;
            continue;
        }
        exit(ref);
        freeRecord(ref);
    }
    m_pending.resize(kept);
}

}  // namespace bs
