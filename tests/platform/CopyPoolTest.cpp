// Copies of a template that scene objects refer to are recycled: a released
// copy is reset from the template and used again. A recycled copy must be
// indistinguishable from a fresh one, and old references to it stay dead.
#include <gtest/gtest.h>

#include "core/EngineAccess.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "support/TestEngine.h"

using namespace testing_support;
using bs::GameObject;

namespace {
constexpr double kFrame = 1.0 / 60;

// A block template out of the scene: a body, a solid box and a recorder that
// points at its own trigger child, on ground to land on.
struct Blocks {
    std::unique_ptr<bs::Engine> e = makeEngine();
    GameObject* tmpl = nullptr;

    Blocks() {
        GameObject& ground = e->createObject("Ground");
        ground.setPosition({0, -0.5f, 0});
        ground.add<bs::BoxCollider>().setSize({100, 1});

        GameObject& t = bs::EngineAccess::newObject(*e, "Block", nullptr);
        t.setTag(bs::Tag("PlayerClone"));
        t.add<bs::Body>();
        t.add<bs::BoxCollider>().setSize({0.5f, 0.5f});
        GameObject& sensor = bs::EngineAccess::newObject(*e, "Sensor", &t);
        sensor.add<bs::BoxCollider>().setTrigger(true);
        Recorder& r = addRecorder(t, "block");
        r.target = sensor;
        tmpl = &t;
        bs::EngineAccess::keepCopiesReady(*e, t);
    }
    ~Blocks() {
        if (tmpl) bs::EngineAccess::destroyUnattached(*e, *tmpl);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e->frame(kFrame);
    }
    int tagged() { return int(e->findAllWithTag(bs::Tag("PlayerClone")).size()); }
};
}  // namespace

TEST(CopyPool, ARecycledCopyStartsAsAFreshCopyWouldAndOldReferencesStayDead) {
    Blocks b;
    GameObject& first = b.e->instantiate(*b.tmpl, {0, 3, 0});
    const bs::ObjectRef old = first;
    const uint64_t oldOrder = first.creationOrder();
    // Everything a level does to a block: renamed, moved, its fields and child changed, running.
    first.setName("vorn1");
    first.require<Recorder>().label = "changed";
    first.require<Recorder>().clicks = 7;
    first.child(0).setActive(false);
    first.require<bs::Body>().setVelocity({3.5f, 0});
    first.require<bs::Body>().setGravityScale(0.25f);
    b.frames(30);
    b.e->destroy(first);
    b.frames(1);
    EXPECT_FALSE(old.alive());

    // The copy released last is the next one used, reset from the template.
    std::vector<GameObject*> copies;
    copies.reserve(3);
    for (int i = 0; i < 3; ++i) copies.push_back(&b.e->instantiate(*b.tmpl, {float(i), 1, 0}));
    GameObject* again = copies.front();
    ASSERT_EQ(again, &first) << "the released copy was not used again";
    EXPECT_FALSE(old.alive()) << "a reference to the released copy does not reach its successor";
    EXPECT_EQ(b.e->get(old.handle()), nullptr);
    EXPECT_EQ(again->name(), "Block");
    EXPECT_EQ(again->require<Recorder>().label, "block");
    EXPECT_EQ(again->require<Recorder>().clicks, 0);
    EXPECT_EQ(again->require<Recorder>().target.get(), &again->child(0)) << "inner references point into the new copy";
    EXPECT_TRUE(again->child(0).shown());
    EXPECT_EQ(again->require<bs::Body>().velocity().x, 0);
    EXPECT_EQ(again->require<bs::Body>().gravityScale(), 1);
    EXPECT_FALSE(again->require<Recorder>().started());
    EXPECT_GT(again->creationOrder(), oldOrder) << "ordered as the new copy it is";
    EXPECT_EQ(b.tagged(), int(copies.size())) << "each copy found once by its tag";

    // It lives as a fresh copy: started once, lands on the ground, hears its contacts.
    hookLog().clear();
    b.frames(120);
    int starts = 0, landed = 0;
    for (const std::string& line : hookLog()) {
        starts += line.find(":block:start") != std::string::npos;
        landed += line.find(":block:collisionEnter:Ground") != std::string::npos;
    }
    EXPECT_EQ(starts, int(copies.size()));
    EXPECT_GE(landed, 1);
    EXPECT_NEAR(again->position().y, 0.25f, 0.05f) << "it fell and rests on the ground";
}

TEST(CopyPool, ACopyWhoseShapeChangedIsFreedNotReused) {
    Blocks b;
    GameObject& first = b.e->instantiate(*b.tmpl, {0, 3, 0});
    const bs::Handle firstHandle = first.handle();
    b.e->destroy(first.child(0));
    b.frames(1);
    b.e->destroy(first);
    b.frames(1);
    EXPECT_EQ(b.e->get(firstHandle), nullptr);
    for (int i = 0; i < 64; ++i) {
        GameObject& c = b.e->instantiate(*b.tmpl, {float(i), 1, 0});
        ASSERT_EQ(c.childCount(), 1u) << "copy " << i << " came from the copy that lost its child";
        ASSERT_EQ(c.require<Recorder>().target.get(), &c.child(0));
    }
}

TEST(CopyPool, ReadyCopiesLeaveTheSceneNumberedAsWithoutThem) {
    // Creation order seeds particle systems: a scene with a pooled template
    // must number its objects as it would without the ready copies.
    Blocks b;
    GameObject& next = b.e->createObject("Next");
    EXPECT_EQ(next.creationOrder(), b.tmpl->child(0).creationOrder() + 1);
}
