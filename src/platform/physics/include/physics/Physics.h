#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "core/EngineSystem.h"
#include "core/Time.h"

class b2World;
class b2Contact;

namespace bs {

class Engine;
class Body;
class BoxCollider;
class GameObject;

// 2D physics over Box2D: the world, its fixed step and the contact events
// delivered to behaviours after each step.
//
// Box2D's callbacks only record; after the step the events go out in this
// order: trigger overlaps that began, trigger overlaps that ended, collisions
// that began, collisions that continue (every later step while the two touch).
// Overlaps ended by code (a collider disabled, an object hidden or destroyed)
// reach the other side after the current dispatch, or at the end of the frame.
class Physics : public EngineSystem {
public:
    // Box2D's solver iterations for every step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit Physics(Engine& e);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void setGravity(Vec2 g);
    Vec2 gravity() const { return m_gravity; }
    // The length of one physics step in seconds.
    float stepLength() const { return Time::fixedDelta; }
    // Steps taken since the engine started.
    uint64_t stepCount() const { return m_steps; }

private:
    // The engine's frame calls these through EngineSystem.
    void fixedStep(float dt) override { step(dt); }
    void afterRelease() override { deliverEnds(true); }
    // One fixed step: the world step, then the buffered contact events.
    void step(float dt);

    // Bodies and colliders reach the world; the engine's benchmarks reach it
    // through PhysicsAccess (physics/internal), which game code cannot include.
    friend class Body;
    friend class BoxCollider;
    friend class PhysicsAccess;
    class Listener;
    enum class Hook { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay };

    // One pair of touching fixtures, from Box2D's begin to its end.
    struct Record {
        BoxCollider* a = nullptr;  // the side attached first
        BoxCollider* b = nullptr;
        const b2Contact* contact = nullptr;  // identity while Box2D keeps it
        uint64_t beganStep = 0;
        uint64_t hooksSeen = 0;  // GameObject::componentsAdded() when stayHeard was worked out
        uint32_t gen = 1;
        bool used = false;
        bool trigger = false;
        bool touching = false;
        bool announced = false;  // its begin was delivered
        bool cancelled = false;  // code ended it before its begin was delivered
        bool stayHeard = false;  // either side has a collision-continues hook
    };
    struct RecordRef {
        uint32_t index;
        uint32_t gen;
    };

    Record* record(RecordRef r);
    RecordRef newRecord();
    void freeRecord(RecordRef r);
    void began(b2Contact* c);
    void ended(b2Contact* c);
    void order(std::vector<RecordRef>& events);
    void syncBodies();
    void dispatch();
    void announceBegins(bool triggers);
    void endTriggers();
    void stayTouching();
    void announce(RecordRef r, Hook h);
    bool staysHeard(Record& r);
    void stay(RecordRef r);
    void exit(RecordRef r);
    void deliver(BoxCollider& self, GameObject& other, Hook h);
    // Delivers the ends of overlaps that code ended. Ends that name a
    // destroyed object wait for the frame's release (atRelease).
    void deliverEnds(bool atRelease);

    b2World& world() { return *m_world; }
    void addBody(Body& b);
    void removeBody(Body& b);
    // A body joined, left, was made in Box2D or changed type: the list of those a step can move is made again.
    void bodiesChanged() { m_movingStale = true; }
    uint64_t nextColliderId() { return ++m_colliderIds; }

    Engine& m_engine;
    Vec2 m_gravity{0, -9.81f};
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<Listener> m_listener;
    std::vector<Body*> m_bodies;  // attach order
    std::vector<Body*> m_moving;  // the same, less those static in Box2D: what a step can move
    bool m_movingStale = false;
    uint64_t m_colliderIds = 0;
    uint64_t m_steps = 0;
    bool m_inStep = false;

    std::vector<Record> m_records;
    std::vector<uint32_t> m_freeRecords;
    std::vector<RecordRef> m_begins;   // this step's, in Box2D's order
    std::vector<RecordRef> m_ends;     // this step's
    std::vector<RecordRef> m_solid;    // touching solid contacts, in the order they began
    std::vector<RecordRef> m_pending;  // ended by code, not yet delivered
};

}  // namespace bs
