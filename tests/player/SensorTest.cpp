#include <gtest/gtest.h>

#include "player/BlockSensor.h"
#include "player/CloneBlock.h"
#include "player/CloneBlockSensor.h"
#include "player/LedgeLift.h"
#include "player/TerrainSensor.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "ui/Label.h"

using namespace testing_support;

namespace {
bs::GameObject& tagged(bs::Engine& e, const char* name, const bs::Tag& tag) {
    bs::GameObject& o = e.createObject(name);
    o.setTag(tag);
    return o;
}
// Blocks more than two units behind the character remove themselves: spawn ahead.
bs::GameObject& spawnBlock(Level& L, const char* name, bs::Vec3 at) {
    bs::GameObject& b = L.e().instantiate(L.e().templateNamed("PersonnageClone"), at);
    b.setName(name);
    return b;
}
}  // namespace

TEST(Sensors, TerrainSwitchesStackingOffAndOn) {
    struct Case {
        const char* what;
        bs::Tag tag;
        bool firing;
        bool blockedInside;
    };
    const Case cases[] = {
        {"ground", tags::Groundup(), false, true},      {"ground while firing", tags::Groundup(), true, false},
        {"a rock", tags::roche(), false, true},         {"a rock while firing", tags::roche(), true, true},
        {"anything else", tags::Plate(), false, false},
    };
    for (const Case& c : cases) {
        Level L;
        L.frames(2);
        L.startRun();
        TerrainSensor& sensor = L.e().findByPath("Personnage/colll")->require<TerrainSensor>();
        bs::GameObject& terrain = tagged(L.e(), "terrain", c.tag);
        RunStateForTests::setFiring(L.ctl(), c.firing);
        sensor.onTriggerEnter(terrain);
        EXPECT_EQ(L.ctl().stackingBlocked(), c.blockedInside) << c.what;
        L.ctl().blockStacking();
        sensor.onTriggerExit(terrain);
        EXPECT_EQ(L.ctl().stackingBlocked(), c.tag != tags::Groundup() && c.tag != tags::roche())
            << c.what << ": leaving unblocks";
    }
}

TEST(Sensors, RunningIntoAWallBlocksStackingThroughPhysics) {
    Level L;
    L.frames(2);
    // Without its fire pickups: fire mode would let the character stack at the wall.
    L.removeFirePickups();
    L.startRun();
    // No taps: the first wall stops the character.
    ASSERT_TRUE(L.runUntil([&] { return L.ctl().stackingBlocked(); }, 60 * 20));
    L.frames(10);
    EXPECT_TRUE(L.ctl().stackingBlocked());
    EXPECT_NEAR(L.body().velocity().x, 0, 1e-3);
}

TEST(Sensors, TheCharacterFallsSlowlyOnBlocksAndPulsesWhenLeavingItsOwn) {
    Level L;
    L.frames(2);
    L.startRun();
    BlockSensor& sensor = L.e().findByPath("Personnage/collperclone")->require<BlockSensor>();
    bs::GameObject& mine = spawnBlock(L, "vorn4", {20, 5, 0});
    bs::GameObject& other = spawnBlock(L, "vorn5", {25, 5, 0});
    L.e().prefs().setString(state::keys::detector, "vorn4");
    sensor.onTriggerEnter(other);
    EXPECT_EQ(sensor.Personnagec, "vorn5");
    EXPECT_FLOAT_EQ(L.body().gravityScale(), 0.5f);
    sensor.onTriggerExit(other);  // not the support block: nothing
    L.frames(3);
    EXPECT_FLOAT_EQ(L.body().gravityScale(), 0.5f);
    sensor.onTriggerExit(mine);
    L.frames(1);
    EXPECT_FLOAT_EQ(L.body().gravityScale(), 0.25f);
    L.frames(1);
    EXPECT_FLOAT_EQ(L.body().gravityScale(), 3.5f);
}

TEST(Sensors, BlocksSlowEachOtherAndRecordTheSupportBlock) {
    for (bool firing : {false, true}) {
        Level L;
        L.frames(2);
        L.startRun();
        RunStateForTests::setFiring(L.ctl(), firing);
        bs::GameObject& a = spawnBlock(L, "vorn1", {20, 5, 0});
        bs::GameObject& b = spawnBlock(L, "vorn2", {25, 5, 0});
        L.frames(1);
        bs::Body& bb = b.require<bs::Body>();
        bb.setGravityScale(7);
        CloneBlockSensor& sensor = a.child(0).require<CloneBlockSensor>();
        sensor.onTriggerEnter(b);
        EXPECT_FLOAT_EQ(bb.gravityScale(), firing ? 7.f : 0.5f) << "firing " << firing;
        sensor.onTriggerEnter(L.player());
        EXPECT_EQ(L.e().prefs().getString(state::keys::detector), "vorn1");
        bb.setGravityScale(7);
        sensor.onTriggerExit(b);
        L.frames(1);
        EXPECT_FLOAT_EQ(bb.gravityScale(), firing ? 7.f : 0.5f) << "firing " << firing;
        L.frames(1);
        EXPECT_FLOAT_EQ(bb.gravityScale(), firing ? 7.f : 3.f) << "firing " << firing;
    }
}

TEST(Sensors, PoseCorrectionLiftsTheCharacterOntoTheLedge) {
    for (bool dying : {false, true}) {
        Level L;
        L.frames(2);
        L.startRun();
        RunStateForTests::setDying(L.ctl(), dying);
        bs::GameObject* step = L.e().findByPath("Terrain/PoseStep_0");
        ASSERT_NE(step, nullptr);
        bs::GameObject& pose = *L.e().findByPath("Personnage/PoseCorrect");
        L.body().setVelocity({1, -2});
        const bs::Vec3 before = L.player().position();
        step->require<LedgeLift>().onTriggerEnter(pose);
        if (dying) {
            EXPECT_EQ(L.player().position(), before) << "a dying character is never corrected";
            continue;
        }
        EXPECT_FLOAT_EQ(L.player().position().x, before.x);
        EXPECT_FLOAT_EQ(L.player().position().y, step->position().y + 0.35f);
        EXPECT_FLOAT_EQ(L.player().position().z, -1);
        EXPECT_EQ(L.body().velocity(), (bs::Vec2{3.5f, 0}));
        step->require<LedgeLift>().onTriggerEnter(L.player());  // untagged: nothing
        EXPECT_FLOAT_EQ(L.player().position().y, step->position().y + 0.35f);
    }
}

TEST(Platforms, BreakRestingBlocksOnlyWhileFiring) {
    Level L;
    L.frames(2);
    L.startRun();
    bs::GameObject& platform = *L.e().findByPath("Terrain/Platform_0");
    EXPECT_EQ(platform.require<bs::SpriteRenderer>().sprite, "500");
    EXPECT_EQ(L.e().prefs().getInt("Pl"), 500);
    EXPECT_EQ(L.e().prefs().getInt("Plup"), 500);
    const bs::Vec3 at = platform.position();
    std::vector<bs::ObjectRef> blocks;
    for (int k = 0; k < 3; ++k) {
        bs::GameObject& b = spawnBlock(L, "b", {at.x - 0.7f + 0.55f * float(k), at.y + 0.5f, 0});
        b.require<CloneBlock>().vitesse = 0;  // rest where they land
        blocks.emplace_back(b);
    }
    L.frames(20);
    for (auto& b : blocks) EXPECT_TRUE(b.alive()) << "no fire, no breaking";
    RunStateForTests::setFiring(L.ctl(), true);
    L.frames(2);
    for (auto& b : blocks) EXPECT_FALSE(b.alive());
    EXPECT_EQ(L.e().prefs().getInt("Jetons"), 3);
    EXPECT_EQ(L.e().findByPath("HUD/Paneljeton/jetonspaneljetons")->require<bs::Label>().text, "3");
}
