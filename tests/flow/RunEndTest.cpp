// The dead ends a run used to have: pinned against a wall, over the finish,
// falling off the world. Each one ends in a panel that offers a way on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/StuckWatch.h"
#include "render/Trail.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;

namespace {
// Runs until the character's x has stopped moving on (a wall) and returns
// the game time it stopped at, or -1. Some frames run no physics step, so
// "stopped" is a quarter of a second without headway.
double timePinned(Level& L, int maxFrames) {
    float best = L.player().position().x;
    double since = L.e().time().time;
    for (int f = 0; f < maxFrames; ++f) {
        L.frames(1);
        const float x = L.player().position().x;
        if (x > best + 1e-3f) {
            best = x;
            since = L.e().time().time;
        } else if (L.e().time().time - since > 0.25) {
            return since;
        }
    }
    return -1;
}
}  // namespace

TEST(RunEnd, APinnedCharacterEndsTheRunAsADeathAndAContinueGoesOn) {
    Level L;
    L.frames(2);
    L.startRun();
    const double pinnedAt = timePinned(L, 600);
    ASSERT_GE(pinnedAt, 0) << "level 1 has a wall the character cannot pass without a block";

    ASSERT_TRUE(L.runUntil([&] { return L.ctl().isDying(); }, 400));
    EXPECT_NEAR(L.e().time().time - pinnedAt, StuckWatch::kStillLimit, 0.15) << "two seconds of standing still";
    EXPECT_EQ(L.sounds("stuck"), 1) << "its own cue";
    EXPECT_EQ(L.sounds("die"), 0);
    // It reads as a hit: the trail ends there and the camera holds still
    // while the character is thrown back.
    const bs::Trail& trail = L.player().require<bs::Trail>();
    EXPECT_FALSE(trail.emitting);
    const float cameraX = L.at("Main Camera").position().x;
    L.frames(20);
    EXPECT_EQ(L.at("Main Camera").position().x, cameraX);

    ASSERT_TRUE(L.runUntil([&] { return L.shown("HUD/Gameoverpannel"); }, 120)) << "the death sequence opens the panel";
    EXPECT_LT(L.e().time().time - pinnedAt, StuckWatch::kStillLimit + 1.2);
    L.frames(2);
    EXPECT_EQ(L.e().time().timeScale, 0);
    EXPECT_TRUE(L.shown("HUD/Gameoverpannel/window/buttoncontinue")) << "continues left";

    L.hud().continueGame();
    L.hud().Continuethenstart();
    EXPECT_EQ(L.pref(state::keys::Continuegame), 1);
    L.frames(30);
    EXPECT_FALSE(L.ctl().isDying());
    EXPECT_GT(L.body().velocity().x, 3) << "running again from the continue point";
    EXPECT_TRUE(trail.emitting);
    EXPECT_GT(L.at("Main Camera").position().x, L.player().position().x) << "the camera is back on the character";
    EXPECT_EQ(L.sounds("stuck"), 1) << "the wait starts over after a continue";
}

TEST(RunEnd, OnlyACharacterThatMakesNoHeadwayCountsAsStuck) {
    struct Case {
        float speed;  // held every frame, units a second
        bool stuck;
    };
    for (const Case c : {Case{0.2f, false}, Case{0.0f, true}}) {
        Level L;
        L.frames(2);
        L.startRun();
        for (int f = 0; f < 60 * 3 && !L.ctl().isDying(); ++f) {
            L.body().setVelocity({c.speed, L.body().velocity().y});
            L.frames(1);
        }
        EXPECT_EQ(L.ctl().isDying(), c.stuck) << "crawling at " << c.speed;
    }
}

TEST(RunEnd, NothingCountsBeforeTheRunOrBehindAPanel) {
    Level L;
    L.frames(60 * 4);
    EXPECT_FALSE(L.ctl().isDying()) << "standing on the start panel is not being stuck";
    L.startRun();
    RunStateForTests::setDying(L.ctl(), true);  // a hazard's death sequence is under way
    L.frames(60 * 3);
    EXPECT_EQ(L.sounds("stuck"), 0);
}

TEST(RunEnd, FallingBelowTheLowestGroundEndsTheRun) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(2);
    const float floor = L.at("StuckWatch").require<StuckWatch>().lowestGround;
    EXPECT_LT(floor, -3.f) << "the bottom of the level's ground";
    L.player().setPosition({3, floor - 0.5f, -1});
    L.frames(1);
    EXPECT_TRUE(L.ctl().isDying());
    ASSERT_TRUE(L.runUntil([&] { return L.shown("HUD/Gameoverpannel"); }, 120));
}

// The level's ceilings are there to end such a run: taken out, nothing else stops it.
TEST(RunEnd, ALongHoldAtTheStartStillReachesTheNextLevelPanel) {
    Level L;
    for (bs::GameObject* o : L.e().sceneObjects())
        if (o->name().starts_with("Ceiling_")) L.e().destroy(*o);
    L.frames(2);
    L.startRun();
    L.frames(3);
    L.e().input().down({960, 540});
    L.frames(5 * 60);
    L.e().input().up({960, 540});
    ASSERT_TRUE(L.runUntil([&] { return L.shown("HUD/NextLevel"); }, 60 * 40)) << "the finish catches a high character";
    EXPECT_FALSE(L.ctl().isDying());
    EXPECT_EQ(L.pref(state::keys::currentscene0), 2);
}
