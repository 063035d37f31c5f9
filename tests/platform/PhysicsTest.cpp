#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/Dump.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "scene/Scenes.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using bs::GameObject;
using bs::Vec2;
using Log = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

Log& contactLog() {
    static Log log;
    return log;
}

// Writes every contact hook as "step:receiver:hook:other"; at 50 frames a
// second the frame number is the physics step number.
class Probe : public bs::Behaviour {
public:
    BS_TYPE()
    bool destroyOtherOnEnter = false;
    bs::ObjectRef destroyOnExit;
    bs::ObjectRef disableOnEnter;

    void note(const char* hook, GameObject& other) {
        contactLog().push_back(std::to_string(bs::engine().time().frame) + ":" + gameObject().name() + ":" + hook +
                               ":" + other.name());
    }
    void onTriggerEnter(GameObject& o) override {
        note("triggerEnter", o);
        if (destroyOtherOnEnter) bs::destroy(o);
        if (disableOnEnter) disableOnEnter->get<bs::BoxCollider>()->setEnabled(false);
    }
    void onTriggerExit(GameObject& o) override {
        note("triggerExit", o);
        if (destroyOnExit) bs::destroy(*destroyOnExit);
    }
    void onCollisionEnter(GameObject& o) override { note("collisionEnter", o); }
    void onCollisionStay(GameObject& o) override { note("collisionStay", o); }
};
const bs::TypeInfo& Probe::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Probe>("Probe")
                                      .field<&Probe::destroyOtherOnEnter>("destroyOtherOnEnter")
                                      .field<&Probe::destroyOnExit>("destroyOnExit")
                                      .field<&Probe::disableOnEnter>("disableOnEnter");
    return t;
}

constexpr double kFrame = 1.0 / 50;

GameObject& makeBox(bs::Engine& e, const char* name, Vec2 at, Vec2 size, bool trigger, bool body,
                    float gravityScale = 0, GameObject* parent = nullptr) {
    GameObject& o = e.createObject(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    if (body) o.add<bs::Body>().setGravityScale(gravityScale);
    auto& c = o.add<bs::BoxCollider>();
    c.setSize(size);
    c.setTrigger(trigger);
    o.add<Probe>();
    return o;
}

// A static trigger zone and a dynamic solid box overlapping it, no gravity.
struct Overlap {
    GameObject* zone;
    GameObject* mover;
};
Overlap overlap(bs::Engine& e, bool moverIsTrigger = false) {
    GameObject& zone = makeBox(e, "Zone", {0, 0}, {1, 1}, true, false);
    GameObject& mover = makeBox(e, "Mover", {0.2f, 0}, {0.5f, 0.5f}, moverIsTrigger, true);
    return {&zone, &mover};
}

// A crate resting on static ground under gravity.
struct Resting {
    GameObject* ground;
    GameObject* crate;
};
Resting resting(bs::Engine& e) {
    GameObject& ground = makeBox(e, "Ground", {0, 0}, {10, 1}, false, false);
    GameObject& crate = makeBox(e, "Crate", {0, 0.75f}, {0.5f, 0.5f}, false, true, 1);
    return {&ground, &crate};
}

}  // namespace

// A table of cases: the check counts each case's script (a lambda) as a branch of the test.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
TEST(Contacts, WhichHooksFireOnWhichObjectsInWhichStep) {
    struct Case {
        const char* what;
        int frames;
        // Builds the scene; returns what to do after frame n.
        std::function<std::function<void(int)>(bs::Engine&)> build;
        Log expected;
    };
    const Case cases[] = {
        {"a trigger overlap begins and ends, both sides hear it",
         5,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             return [s](int n) {
                 if (n == 3) s.mover->setPosition({10, 0, 0});
             };
         },
         {"1:Zone:triggerEnter:Mover", "1:Mover:triggerEnter:Zone", "4:Zone:triggerExit:Mover",
          "4:Mover:triggerExit:Zone"}},

        {"a collision begins, continues every later step while touching, and stops when it ends",
         5,
         [](bs::Engine& e) -> std::function<void(int)> {
             Resting s = resting(e);
             return [s](int n) {
                 if (n == 3) s.crate->setPosition({0, 10, 0});
             };
         },
         {"1:Ground:collisionEnter:Crate", "1:Crate:collisionEnter:Ground", "2:Ground:collisionStay:Crate",
          "2:Crate:collisionStay:Ground", "3:Ground:collisionStay:Crate", "3:Crate:collisionStay:Ground"}},

        {"the other side destroyed mid-overlap: the zone hears the end when it is released",
         4,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             return [s](int n) {
                 if (n == 2) bs::destroy(*s.mover);
             };
         },
         {"1:Zone:triggerEnter:Mover", "1:Mover:triggerEnter:Zone", "3:Zone:triggerExit:Mover"}},

        {"destroyed by a hook earlier in the same dispatch: no more events for it or naming it",
         3,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             s.zone->get<Probe>()->destroyOtherOnEnter = true;
             return [](int) {};
         },
         {"1:Zone:triggerEnter:Mover", "1:Zone:triggerExit:Mover"}},

        {"an exit hook that destroys another object: its overlaps end in the same frame's release",
         4,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             makeBox(e, "Zone2", {5, 0}, {1, 1}, true, false);
             GameObject& second = makeBox(e, "Mover2", {5.2f, 0}, {0.5f, 0.5f}, false, true);
             s.zone->get<Probe>()->destroyOnExit = second;
             return [s](int n) {
                 if (n == 2) bs::destroy(*s.mover);
             };
         },
         {"1:Zone:triggerEnter:Mover", "1:Mover:triggerEnter:Zone", "1:Zone2:triggerEnter:Mover2",
          "1:Mover2:triggerEnter:Zone2", "3:Zone:triggerExit:Mover", "3:Zone2:triggerExit:Mover2"}},

        {"a collider disabled by a hook before its own begin was delivered: neither begin nor end",
         3,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             GameObject& second = makeBox(e, "Mover2", {-0.35f, 0.35f}, {0.5f, 0.5f}, false, true);
             s.zone->get<Probe>()->disableOnEnter = second;
             return [](int) {};
         },
         {"1:Zone:triggerEnter:Mover", "1:Mover:triggerEnter:Zone"}},

        {"the other side's collider disabled mid-overlap, then enabled again",
         6,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             return [s](int n) {
                 if (n == 2) s.mover->get<bs::BoxCollider>()->setEnabled(false);
                 if (n == 4) s.mover->get<bs::BoxCollider>()->setEnabled(true);
             };
         },
         {"1:Zone:triggerEnter:Mover", "1:Mover:triggerEnter:Zone", "3:Zone:triggerExit:Mover",
          "3:Mover:triggerExit:Zone", "5:Zone:triggerEnter:Mover", "5:Mover:triggerEnter:Zone"}},

        {"the other side hidden mid-overlap (it hears nothing), then shown again",
         6,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             return [s](int n) {
                 if (n == 2) s.mover->setActive(false);
                 if (n == 4) s.mover->setActive(true);
             };
         },
         {"1:Zone:triggerEnter:Mover", "1:Mover:triggerEnter:Zone", "3:Zone:triggerExit:Mover",
          "5:Zone:triggerEnter:Mover", "5:Mover:triggerEnter:Zone"}},

        {"a solid contact whose other side is destroyed stops at once",
         4,
         [](bs::Engine& e) -> std::function<void(int)> {
             Resting s = resting(e);
             return [s](int n) {
                 if (n == 2) bs::destroy(*s.crate);
             };
         },
         {"1:Ground:collisionEnter:Crate", "1:Crate:collisionEnter:Ground", "2:Ground:collisionStay:Crate",
          "2:Crate:collisionStay:Ground"}},

        {"a collision nobody hears goes on unheard; a hook added while it lasts hears the next steps",
         4,
         [](bs::Engine& e) -> std::function<void(int)> {
             GameObject& ground = e.createObject("Ground");
             ground.add<bs::BoxCollider>().setSize({10, 1});
             GameObject& crate = e.createObject("Crate");
             crate.setLocalPosition({0, 0.75f, 0});
             crate.add<bs::Body>().setGravityScale(1);
             crate.add<bs::BoxCollider>().setSize({0.5f, 0.5f});
             return [c = &crate](int n) {
                 if (n == 2) c->add<Probe>();
             };
         },
         {"3:Crate:collisionStay:Ground", "4:Crate:collisionStay:Ground"}},

        {"colliders outside each other's masks never meet; inside, they do",
         3,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e);
             s.zone->get<bs::BoxCollider>()->setFilterCategory(2);
             s.mover->get<bs::BoxCollider>()->setFilterMask(0xffff & ~2);
             return [s](int n) {
                 if (n == 1) s.mover->get<bs::BoxCollider>()->setFilterMask(2);
             };
         },
         {"2:Zone:triggerEnter:Mover", "2:Mover:triggerEnter:Zone"}},

        {"a solid contact whose collider is disabled stops at once",
         4,
         [](bs::Engine& e) -> std::function<void(int)> {
             Resting s = resting(e);
             return [s](int n) {
                 if (n == 2) s.crate->get<bs::BoxCollider>()->setEnabled(false);
             };
         },
         {"1:Ground:collisionEnter:Crate", "1:Crate:collisionEnter:Ground", "2:Ground:collisionStay:Crate",
          "2:Crate:collisionStay:Ground"}},

        {"a solid contact whose object is hidden stops at once",
         4,
         [](bs::Engine& e) -> std::function<void(int)> {
             Resting s = resting(e);
             return [s](int n) {
                 if (n == 2) s.ground->setActive(false);
             };
         },
         {"1:Ground:collisionEnter:Crate", "1:Crate:collisionEnter:Ground", "2:Ground:collisionStay:Crate",
          "2:Crate:collisionStay:Ground"}},

        {"two sensors overlapping: both get the trigger hooks, never collision hooks",
         4,
         [](bs::Engine& e) -> std::function<void(int)> {
             Overlap s = overlap(e, true);
             return [s](int n) {
                 if (n == 2) s.mover->setPosition({-10, 0, 0});
             };
         },
         {"1:Zone:triggerEnter:Mover", "1:Mover:triggerEnter:Zone", "3:Zone:triggerExit:Mover",
          "3:Mover:triggerExit:Zone"}},

        {"a template copy placed by instantiate brings its child trigger along",
         2,
         [](bs::Engine& e) -> std::function<void(int)> {
             makeBox(e, "Mover", {10, 0}, {0.5f, 0.5f}, false, true);
             e.instantiate(e.templateNamed("Gate"), {10, 0, 0});
             return [](int) {};
         },
         {"1:Mover:triggerEnter:Area"}},

        {"a child sensor rides its moving parent's body; the hooks go to the sensor's object only",
         26,
         [](bs::Engine& e) -> std::function<void(int)> {
             GameObject& zone = makeBox(e, "Zone", {2.5f, 0}, {1, 1}, true, false);
             GameObject& runner = e.createObject("Runner");
             runner.add<bs::Body>().setGravityScale(0);
             runner.add<Probe>();
             makeBox(e, "Feeler", {1, 0}, {0.5f, 0.5f}, true, false, 0, &runner);
             runner.get<bs::Body>()->setVelocity({5, 0});  // 0.1 a step
             (void)zone;
             // The feeler's leading edge passes the zone's after step 8 and its
             // trailing edge leaves after step 23; Box2D reports each at the
             // next step's contact update.
             return [](int) {};
         },
         {"9:Zone:triggerEnter:Feeler", "9:Feeler:triggerEnter:Zone", "24:Zone:triggerExit:Feeler",
          "24:Feeler:triggerExit:Zone"}},
    };
    for (const Case& c : cases) {
        auto e = testing_support::makeEngine(FIXTURES_DIR "/physics");
        contactLog().clear();
        auto after = c.build(*e);
        for (int n = 1; n <= c.frames; ++n) {
            e->frame(kFrame);
            after(n);
        }
        EXPECT_EQ(contactLog(), c.expected) << c.what;
    }
}

// Two sensors that share a negative filter group never meet; each still
// meets everything else. Without the group the two sensors meet too.
TEST(Contacts, CollidersOfOneNegativeFilterGroupNeverMeetButMeetTheRest) {
    for (int group : {0, -1}) {
        contactLog().clear();
        auto e = testing_support::makeEngine();
        GameObject& a = makeBox(*e, "A", {0, 0}, {1, 1}, true, false);
        GameObject& b = makeBox(*e, "B", {0.3f, 0}, {1, 1}, true, true);
        makeBox(*e, "C", {0.1f, 0}, {0.5f, 0.5f}, false, true);
        a.get<bs::BoxCollider>()->setFilterGroup(group);
        b.get<bs::BoxCollider>()->setFilterGroup(group);
        for (int i = 0; i < 3; ++i) e->frame(kFrame);
        const Log& log = contactLog();
        auto has = [&](const char* entry) { return std::find(log.begin(), log.end(), entry) != log.end(); };
        EXPECT_TRUE(has("1:A:triggerEnter:C") && has("1:C:triggerEnter:B")) << "group " << group;
        EXPECT_EQ(has("1:A:triggerEnter:B"), group == 0) << "group " << group;
    }
}

TEST(Contacts, AChildSensorMovesWithItsParent) {
    auto e = testing_support::makeEngine();
    GameObject& runner = e->createObject("Runner");
    auto& body = runner.add<bs::Body>();
    body.setGravityScale(0);
    GameObject& feeler = makeBox(*e, "Feeler", {1, 0.5f}, {0.5f, 0.5f}, true, false, 0, &runner);
    EXPECT_EQ(feeler.get<bs::BoxCollider>()->body(), &body);
    body.setVelocity({5, 0});
    for (int i = 0; i < 10; ++i) e->frame(kFrame);
    EXPECT_NEAR(runner.position().x, 1.0f, 1e-5);
    EXPECT_NEAR(feeler.position().x, 2.0f, 1e-5);
    EXPECT_EQ(feeler.localPosition(), (bs::Vec3{1, 0.5f, 0}));
}

TEST(Bodies, GravityScaleAndExactVelocityWrites) {
    auto e = testing_support::makeEngine();
    EXPECT_EQ(e->physics().stepLength(), 0.02f);
    bs::Body* bodies[3];
    const float scales[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        GameObject& o = e->createObject("B" + std::to_string(i));
        o.setPosition({float(i) * 5, 0, 0});
        bodies[i] = &o.add<bs::Body>();
        bodies[i]->setGravityScale(scales[i]);
    }
    for (int i = 0; i < 10; ++i) e->frame(kFrame);
    EXPECT_EQ(bodies[0]->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(bodies[0]->gameObject().position(), (bs::Vec3{0, 0, 0}));
    EXPECT_NEAR(bodies[1]->velocity().y, -9.81f * 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(bodies[2]->velocity().y, 2 * bodies[1]->velocity().y);
    EXPECT_LT(bodies[2]->gameObject().position().y, bodies[1]->gameObject().position().y);

    // Zero, then add: exactly the value, also on a falling body.
    for (bs::Body* b : bodies) {
        b->setVelocity({0, 0});
        b->addVelocity({3.5f, 0});
        EXPECT_EQ(b->velocity(), (Vec2{3.5f, 0}));
        b->setVelocity({-4, 0.125f});
        EXPECT_EQ(b->velocity(), (Vec2{-4, 0.125f}));
    }
    bodies[0]->setVelocity({3.5f, 0});
    const float x0 = bodies[0]->gameObject().position().x;
    e->frame(kFrame);
    EXPECT_EQ(bodies[0]->velocity(), (Vec2{3.5f, 0})) << "nothing acts on a body without gravity";
    EXPECT_FLOAT_EQ(bodies[0]->gameObject().position().x, x0 + 3.5f * 0.02f);

    // The dump shows velocity and gravity scale of bodies.
    const bs::Json dump = app::makeDump(*e);
    bool seen = false;
    for (const bs::Json& o : dump["objects"])
        if (o["name"] == "B2") {
            seen = true;
            EXPECT_EQ(o["gravityScale"], 2.0);
            EXPECT_EQ(o["velocity"][0], bodies[2]->velocity().x);
            EXPECT_EQ(o["velocity"][1], bodies[2]->velocity().y);
        }
    EXPECT_TRUE(seen);

    // Physics stands still at time scale 0.
    e->time().timeScale = 0;
    const bs::Vec3 p = bodies[2]->gameObject().position();
    const Vec2 v = bodies[2]->velocity();
    for (int i = 0; i < 5; ++i) e->frame(kFrame);
    EXPECT_EQ(bodies[2]->gameObject().position(), p);
    EXPECT_EQ(bodies[2]->velocity(), v);
}

TEST(Bodies, SleepingBodiesWakeWhenMovedOrPulled) {
    auto e = testing_support::makeEngine();
    Resting s = resting(*e);
    bs::Body& crate = *s.crate->get<bs::Body>();
    GameObject& floater = e->createObject("Floater");
    floater.setPosition({5, 3, 0});
    bs::Body& still = floater.add<bs::Body>();
    still.setGravityScale(0);
    GameObject& restless = e->createObject("Restless");
    restless.setPosition({-5, 3, 0});
    bs::Body& awake = restless.add<bs::Body>();
    awake.setGravityScale(0);
    awake.setSleepingAllowed(false);
    for (int i = 0; i < 60; ++i) e->frame(kFrame);
    ASSERT_FALSE(crate.awake());
    ASSERT_FALSE(still.awake());
    EXPECT_TRUE(awake.awake()) << "sleeping not allowed";

    // A teleport wakes it: it falls from its new place, and the object follows.
    s.crate->setPosition({3, 5, 0});
    EXPECT_TRUE(crate.awake());
    for (int i = 0; i < 5; ++i) e->frame(kFrame);
    EXPECT_LT(s.crate->position().y, 5);
    EXPECT_EQ(crate.position(), (Vec2{s.crate->position().x, s.crate->position().y}));

    // A new gravity scale reaches a body asleep in mid-air.
    still.setGravityScale(1);
    e->frame(kFrame);
    EXPECT_LT(floater.position().y, 3);
}

TEST(Bodies, ASleepingBodyNoticesStaticCollidersThatMoveOrGo) {
    auto e = testing_support::makeEngine();
    Resting s = resting(*e);
    bs::Body& crate = *s.crate->get<bs::Body>();
    GameObject& zone = makeBox(*e, "Zone", {20, 20}, {1, 1}, true, false);
    for (int i = 0; i < 60; ++i) e->frame(kFrame);
    ASSERT_FALSE(crate.awake());
    contactLog().clear();

    zone.setPosition(s.crate->position());
    e->frame(kFrame);
    // The resting contact went on reporting while the crate slept.
    EXPECT_EQ(contactLog(), (Log{"61:Crate:triggerEnter:Zone", "61:Zone:triggerEnter:Crate",
                                 "61:Ground:collisionStay:Crate", "61:Crate:collisionStay:Ground"}));

    // The ground goes away under it: it falls.
    s.ground->setActive(false);
    EXPECT_TRUE(crate.awake());
    const float y = s.crate->position().y;
    for (int i = 0; i < 5; ++i) e->frame(kFrame);
    EXPECT_LT(s.crate->position().y, y);
}

TEST(Bodies, SameInputsGiveBitIdenticalRuns) {
    auto run = [] {
        auto e = testing_support::makeEngine();
        makeBox(*e, "Ground", {0, 0}, {20, 1}, false, false);
        std::vector<GameObject*> boxes;
        boxes.reserve(30);
        for (int i = 0; i < 30; ++i)
            boxes.push_back(
                &makeBox(*e, "Box", {float(i % 5) * 0.37f - 1, 1 + float(i) * 0.55f}, {0.5f, 0.5f}, false, true, 1));
        for (int i = 0; i < 120; ++i) e->frame(kFrame);
        std::vector<float> state;
        for (GameObject* b : boxes) {
            const bs::Vec3 p = b->position();
            state.insert(state.end(), {p.x, p.y, b->rotation()});
        }
        return std::make_pair(state, contactLog().size());
    };
    contactLog().clear();
    const auto first = run();
    contactLog().clear();
    const auto second = run();
    ASSERT_EQ(first.first.size(), second.first.size());
    EXPECT_EQ(std::memcmp(first.first.data(), second.first.data(), first.first.size() * sizeof(float)), 0);
    EXPECT_EQ(first.second, second.second);
    EXPECT_GT(first.second, 0u);
}

namespace {
// A throwaway assets folder holding one scene.
struct SceneDir {
    testing_support::TempDir tmp;
    fs::path dir = tmp.path;
    explicit SceneDir(const std::string& scene) {
        fs::create_directories(dir / "scenes");
        std::ofstream(dir / "build.json") << R"({"scenes": ["scenes/s.json"]})";
        std::ofstream(dir / "scenes" / "s.json") << scene;
    }
};
}  // namespace

TEST(SceneFiles, BodiesAndCollidersFromTheSceneFile) {
    auto e = testing_support::makeEngine(FIXTURES_DIR "/physics");
    e->scenes().readBuildList();
    e->scenes().loadNow(0);
    GameObject* crate = e->findByPath("Crate");
    ASSERT_NE(crate, nullptr);
    const bs::Body& body = *crate->get<bs::Body>();
    EXPECT_EQ(body.bodyType(), bs::BodyType::Dynamic);
    EXPECT_FLOAT_EQ(body.mass(), 2);
    EXPECT_EQ(body.gravityScale(), 0.5f);
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_FALSE(body.sleepingAllowed());
    EXPECT_EQ(body.linearDamping(), 0.25f);
    const bs::BoxCollider& box = *crate->get<bs::BoxCollider>();
    EXPECT_EQ(box.size(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(box.friction(), 0.6f);
    EXPECT_EQ(box.density(), 3.0f);
    const bs::BoxCollider& eye = *e->findByPath("Crate/Eye")->get<bs::BoxCollider>();
    EXPECT_TRUE(eye.isTrigger());
    EXPECT_EQ(eye.offset(), (Vec2{0.25f, 0}));
    EXPECT_EQ(eye.body(), &body);
    EXPECT_FALSE(e->findByPath("Ghost")->get<bs::BoxCollider>()->inPhysics()) << "disabled in the file";
    EXPECT_EQ(e->findByPath("Ground")->get<bs::BoxCollider>()->body(), nullptr) << "no body: static";

    // The lift is kinematic: it keeps the velocity from the file; the crate
    // falls onto the ground and stays there.
    for (int i = 0; i < 50; ++i) e->frame(kFrame);
    GameObject* lift = e->findByPath("Lift");
    EXPECT_EQ(lift->get<bs::Body>()->velocity(), (Vec2{0, 1}));
    EXPECT_NEAR(lift->position().y, 1.0f, 1e-4);
    EXPECT_NEAR(crate->position().y, 0.75f, 0.02f);
    EXPECT_EQ(crate->rotation(), 0.f);

    // A copy of a template with a body falls too.
    GameObject& copy = e->instantiate(e->templateNamed("Block"), {4, 3, 0});
    for (int i = 0; i < 10; ++i) e->frame(kFrame);
    EXPECT_LT(copy.position().y, 3);
    EXPECT_LT(copy.get<bs::Body>()->velocity().y, 0);
}

TEST(SceneFiles, BadPhysicsValuesNameTheFileObjectAndField) {
    struct Case {
        const char* components;
        const char* error;
    };
    const Case cases[] = {
        {R"([{"type": "Body", "bodyType": "floaty"}])",
         "scenes/s.json: /A: Body.bodyType: expected \"dynamic\", \"kinematic\" or \"static\""},
        {R"([{"type": "Body", "mass": -1}])", "scenes/s.json: /A: Body.mass: expected a number of zero or more"},
        {R"([{"type": "Body", "gravityScale": "high"}])", "scenes/s.json: /A: Body.gravityScale: expected a number"},
        {R"([{"type": "BoxCollider", "size": [0, 1]}])",
         "scenes/s.json: /A: BoxCollider.size: expected [width, height], both greater than zero"},
        {R"([{"type": "BoxCollider", "size": [1]}])", "scenes/s.json: /A: BoxCollider.size: expected [x, y]"},
        {R"([{"type": "BoxCollider", "isTrigger": 1}])",
         "scenes/s.json: /A: BoxCollider.isTrigger: expected true or false"},
        {R"([{"type": "BoxCollider", "density": -2}])",
         "scenes/s.json: /A: BoxCollider.density: expected a number of zero or more"},
        {R"([{"type": "BoxCollider", "bounciness": 1}])", "scenes/s.json: /A: BoxCollider: unknown field 'bounciness'"},
    };
    for (const Case& c : cases) {
        SceneDir d(std::string(R"({"objects": [{"name": "A", "components": )") + c.components + "}]}");
        auto e = testing_support::makeEngine(d.dir.c_str());
        std::string error;
        try {
            e->scenes().readBuildList();
            e->scenes().loadNow(0);
        } catch (const bs::DataError& err) {
            error = err.what();
        }
        EXPECT_EQ(error, c.error) << c.components;
    }
}
