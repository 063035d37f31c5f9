#include <gtest/gtest.h>

#include <algorithm>

#include "level/FirePickup.h"
#include "level/FireProjectile.h"
#include "physics/BoxCollider.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;
namespace keys = state::keys;

namespace {
const char* const kPickups[] = {"FireLane/FirePickup_0", "FireLane/FirePickup_1", "FireLane/FirePickup_2"};

bs::GameObject& shoot(LevelScene& L, bs::Vec3 at) { return L.e().instantiate(L.e().templateNamed("Fire"), at); }

// Far enough out that no projectile of these tests reaches the edge of the view.
void wideView() { bs::Camera::main()->orthographicSize = 40; }

int liveProjectiles(LevelScene& L) {
    int n = 0;
    L.e().forEachWithTag(tags::Fire(), [&](bs::GameObject&) { ++n; });
    return n;
}
}  // namespace

TEST(FirePickups, ThreeStartFireModeCountingOnTheHudAndPayFiveCoinsEach) {
    FixtureLevel L({{std::string(keys::Jetons), 40}});
    L.runAt(0, kFireLaneY);
    const char* shown[] = {"X1", "X2", "Fire"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kPickups[k]);
        ASSERT_TRUE(L.runUntil([&] { return L.pref(keys::Jetons) == 40 + 5 * (k + 1); }, 120)) << "never collected";
        EXPECT_TRUE(L.shown("Canvas/Panelfire"));
        EXPECT_EQ(L.text("Canvas/Panelfire/firecounter"), shown[k]);
        bs::GameObject& pickup = L.at(kPickups[k]);
        EXPECT_FALSE(pickup.require<bs::BoxCollider>().enabled());
        EXPECT_EQ(pickup.require<bs::SpriteRenderer>().color, FirePickup::kSpent);
        EXPECT_TRUE(pickup.findChild("sparkle")->require<bs::ParticleSystem>().isPlaying());
        EXPECT_FALSE(pickup.findChild("glow")->activeSelf()) << "a spent pickup glows no more";
        EXPECT_EQ(L.sounds("pickup"), std::min(k + 1, 2));
        EXPECT_EQ(L.sounds("fire"), k == 2 ? 1 : 0) << "the third starts fire mode with a whoosh";
        if (k < 2) {
            EXPECT_EQ(L.pref(keys::FIRE), k + 1);
        }
    }
    L.frames(1);
    EXPECT_TRUE(L.ctl().isFiring());
    EXPECT_EQ(L.pref(keys::FIRE), 0) << "the controller took the three";
    EXPECT_EQ(L.e().findWithTag(tags::Jetons())->require<bs::Label>().text, "55");
}

TEST(FirePickups, OneCountsThroughADeathAndAContinueAndGivesNothingTheSecondTime) {
    FixtureLevel L({{std::string(keys::sononoff), 1}});
    L.runAt(15, kFireLaneY);
    ASSERT_TRUE(L.runUntil([&] { return L.ctl().isDying(); }, 300)) << "the spikes after the pickup";
    EXPECT_EQ(L.pref(keys::FIRE), 1);
    EXPECT_EQ(L.pref(keys::Jetons), 5);
    EXPECT_EQ(L.e().events().sounds.size(), 0u) << "sound is off";
    ASSERT_TRUE(L.runUntil([&] { return L.e().time().timeScale == 0; }, 120));

    L.hud().continueGame();
    L.hud().Continuethenstart();
    ASSERT_LT(L.player().position().x, 20) << "back at the gate, before the pickup";
    ASSERT_TRUE(L.runUntil([&] { return L.player().position().x > 21; }, 120));
    EXPECT_EQ(L.pref(keys::FIRE), 1) << "kept, and not counted again";
    EXPECT_EQ(L.pref(keys::Jetons), 5);
}

TEST(FirePickups, ShowTheChosenFloor) {
    struct Case {
        int obf;
        const char* sprite;
    };
    for (const Case c : {Case{0, "600"}, Case{612, "612"}}) {
        PrefInts prefs;
        if (c.obf) prefs.push_back({std::string(keys::Obf), c.obf});
        FixtureLevel L(prefs);
        EXPECT_EQ(L.at(kPickups[0]).require<bs::SpriteRenderer>().sprite, c.sprite);
        EXPECT_EQ(L.pref(keys::Obf), c.obf ? c.obf : 600) << "a missing choice is written as 600";
    }
}

TEST(Projectiles, PopBalloonsAndFlyOnButStopAtRocksAndWalls) {
    FixtureLevel L;
    wideView();
    bs::GameObject& shot = shoot(L, {16, kObstacleLaneY, 0});
    const bs::Handle first = shot.handle();
    L.frames(1);
    EXPECT_FLOAT_EQ(shot.require<bs::Body>().velocity().x, 9);
    EXPECT_FLOAT_EQ(shot.require<bs::Body>().velocity().y, 0);
    ASSERT_TRUE(L.runUntil([&] { return !L.has("Obstacles/Balloon_1"); }, 60));
    EXPECT_FALSE(L.has("Obstacles/Balloon_0"));
    ASSERT_NE(L.e().get(first), nullptr) << "it flies on through the balloons";
    L.frames(10);
    EXPECT_GT(L.e().get(first)->position().x, 19.5f);

    // The next one passes through the gap, then the rock stops it.
    bs::GameObject& next = shoot(L, {16, kObstacleLaneY, 0});
    const bs::Handle second = next.handle();
    ASSERT_TRUE(L.runUntil([&] { return L.e().get(first) == nullptr; }, 90)) << "the rock at 26";
    EXPECT_NE(L.e().get(second), nullptr);
    EXPECT_LT(L.e().get(second)->position().x, 26);
    ASSERT_TRUE(L.runUntil([&] { return L.e().get(second) == nullptr; }, 90));

    bs::GameObject& third = shoot(L, {28.5f, kObstacleLaneY, 0});
    const bs::Handle h3 = third.handle();
    ASSERT_TRUE(L.runUntil([&] { return L.e().get(h3) == nullptr; }, 60)) << "the wall at 30";
    EXPECT_TRUE(L.has("Obstacles/Rock_0"));
    EXPECT_TRUE(L.has("Obstacles/Wall_0"));
}

// Measured from what the screen's centre shows: with the scene's lens shift
// the line moves with the picture, so a shot never vanishes mid-screen.
TEST(Projectiles, GoOnceEightTenthsOfTheHalfViewRightOfTheViewCentre) {
    for (float shift : {0.f, 1.8333f}) {
        FixtureLevel L;  // 1920 x 1080
        bs::Camera& cam = *bs::Camera::main();
        cam.orthographicSize = 5;
        cam.viewOffset = {shift, 1};
        bs::GameObject& shot = shoot(L, {cam.center().x, 80, 0});
        const bs::Handle h = shot.handle();
        float lastX = 0;
        const float line = cam.center().x + shift + 0.8f * 5 * 1920.f / 1080.f;
        while (bs::GameObject* o = L.e().get(h)) {
            lastX = o->position().x;
            L.frames(1);
            ASSERT_LT(L.e().frameNumber(), 200u);
        }
        EXPECT_NEAR(line - cam.viewCentre().x, 7.11f, 0.01f);
        EXPECT_LT(lastX, line) << "alive while short of the line, shift " << shift;
        // The frame that removed it moved it one frame on, over the line.
        EXPECT_GE(lastX + 9.f / 60 + 1e-4f, line) << "shift " << shift;
    }
}

TEST(Projectiles, AWholeFireModeKeepsOnlyAFewAlive) {
    FixtureLevel L;
    // Nothing on the course to end fire mode or the run early.
    bs::destroy(L.at("Terrain/Celebration_0"));
    bs::destroy(L.at("Terrain/Finish_0"));
    L.startRun();
    L.e().prefs().setInt(keys::FIRE, 3);
    int most = 0, frames = 0;
    for (; frames < 400 && (frames < 10 || L.ctl().isFiring()); ++frames) {
        L.frames(1);
        most = std::max(most, liveProjectiles(L));
    }
    EXPECT_GT(frames, 290) << "five seconds of fire";
    EXPECT_GE(most, 3);
    EXPECT_LE(most, 20) << "projectiles leave before the edge of the view";
    L.frames(150);
    EXPECT_EQ(liveProjectiles(L), 0) << "all gone soon after the last";
}
