// One physics step through the engine (behaviour step hooks, the world step,
// transform sync and contact dispatch) against raw Box2D with the same
// bodies, side by side: a column of N 0.5-unit boxes running right over static
// ground through 30 sensors.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "boot/Boot.h"
#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"

namespace {

constexpr int kSteps = 100;
constexpr int kSensors = 30;
constexpr float kRunSpeed = 3.5f;
constexpr float kBox = 0.5f;
constexpr float kFriction = 0.4f;  // the collider's default

// Keeps its block running, as the game's blocks are kept, and counts contacts.
class Runner : public bs::Behaviour {
public:
    BS_TYPE()
    int contacts = 0;
    void onStart() override { m_body = gameObject().get<bs::Body>(); }
    void onFixedStep() override { m_body->setVelocity({kRunSpeed, m_body->velocity().y}); }
    void onCollisionEnter(bs::GameObject&) override { ++contacts; }
    void onCollisionStay(bs::GameObject&) override { ++contacts; }
    void onTriggerEnter(bs::GameObject&) override { ++contacts; }
    void onTriggerExit(bs::GameObject&) override { ++contacts; }

private:
    bs::Body* m_body = nullptr;
};
const bs::TypeInfo& Runner::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Runner>("Runner").field<&Runner::contacts>("contacts");
    return t;
}

float boxY(int i) { return kBox * 0.5f + kBox * float(i); }
float sensorX(int i) { return 2.f + 2.f * float(i); }

struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> boxes;

    static b2Body* staticBox(b2World& w, b2Vec2 at, float hx, float hy, bool sensor) {
        b2BodyDef d;
        d.position = at;
        b2Body* b = w.CreateBody(&d);
        b2PolygonShape s;
        s.SetAsBox(hx, hy, b2Vec2(0, 0), 0);
        b2FixtureDef f;
        f.shape = &s;
        f.friction = kFriction;
        f.isSensor = sensor;
        b->CreateFixture(&f);
        return b;
    }

    explicit RawWorld(int n) {
        staticBox(world, b2Vec2(0, -0.5f), 1000, 0.5f, false);
        for (int i = 0; i < kSensors; ++i) staticBox(world, b2Vec2(sensorX(i), 0.5f), 0.5f, 0.5f, true);
        for (int i = 0; i < n; ++i) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            d.position.Set(0, boxY(i));
            b2Body* b = world.CreateBody(&d);
            b2PolygonShape s;
            s.SetAsBox(kBox / 2, kBox / 2, b2Vec2(0, 0), 0);
            b2FixtureDef f;
            f.shape = &s;
            f.density = 1;
            f.friction = kFriction;
            b->CreateFixture(&f);
            boxes.push_back(b);
        }
    }

    void step() {
        for (b2Body* b : boxes) b->SetLinearVelocity(b2Vec2(kRunSpeed, b->GetLinearVelocity().y));
        world.Step(bs::Time::fixedDelta, 8, 3);
    }
};

struct EngineWorld {
    std::unique_ptr<bs::Engine> made = bs::createEngine(bs::EngineConfig{}, nullptr);
    bs::Engine& engine = *made;
    std::vector<bs::GameObject*> boxes;

    bs::GameObject& box(const char* name, bs::Vec2 at, bs::Vec2 size, bool trigger) {
        bs::GameObject& o = engine.createObject(name);
        o.setPosition({at.x, at.y, 0});
        // Set up before it joins, so Box2D gets the same fixture the raw world does.
        auto c = std::make_unique<bs::BoxCollider>();
        c->setSize(size);
        c->setTrigger(trigger);
        o.addComponent(std::move(c));
        return o;
    }

    explicit EngineWorld(int n) {
        box("Ground", {0, -0.5f}, {2000, 1}, false);
        for (int i = 0; i < kSensors; ++i) box("Sensor", {sensorX(i), 0.5f}, {1, 1}, true);
        for (int i = 0; i < n; ++i) {
            bs::GameObject& o = engine.createObject("Block");
            o.setPosition({0, boxY(i), 0});
            o.add<bs::Body>();
            auto c = std::make_unique<bs::BoxCollider>();
            c->setSize({kBox, kBox});
            o.addComponent(std::move(c));
            o.add<Runner>();
            boxes.push_back(&o);
        }
    }

    void step() { engine.frame(bs::Time::fixedDelta); }
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_PhysicsStep(benchmark::State& state) {
    const int n = int(state.range(0));
    double raw = 0, eng = 0;
    bool same = true;
    int contacts = 0;
    for (auto _ : state) {
        {
            RawWorld r(n);
            EngineWorld e(n);
            r.step();  // the engine's first frame also starts the behaviours
            e.step();
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kSteps; ++i) r.step();
            auto t1 = std::chrono::steady_clock::now();
            for (int i = 0; i < kSteps; ++i) e.step();
            auto t2 = std::chrono::steady_clock::now();
            raw += seconds(t1 - t0);
            eng += seconds(t2 - t1);
            state.SetIterationTime(seconds(t2 - t0));
            // Both ran the same simulation.
            for (int i = 0; i < n; ++i) {
                const b2Vec2 p = r.boxes[size_t(i)]->GetPosition();
                const bs::Vec3 q = e.boxes[size_t(i)]->position();
                same = same && p.x == q.x && p.y == q.y;
            }
            contacts = 0;
            for (bs::GameObject* b : e.boxes) contacts += b->get<Runner>()->contacts;
        }
    }
    const double iters = double(state.iterations());
    state.counters["raw_us"] = raw / iters / kSteps * 1e6;
    state.counters["engine_us"] = eng / iters / kSteps * 1e6;
    state.counters["overhead_pct"] = (eng / raw - 1) * 100;
    state.counters["engine_over_raw"] = eng / raw;
    state.counters["same_result"] = same ? 1 : 0;
    state.counters["hooks_per_step"] = double(contacts) / (kSteps + 1);
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(50)->Arg(200)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
