#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PlayCheck.h"
#include "autoplay/Character.h"
#include "autoplay/Course.h"
#include "support/LevelScene.h"
#include "support/RunApp.h"

using namespace testing_support;

namespace {
const char* const kFixture = FIXTURES_DIR "/autoplay";
}

TEST(PlayCheck, AnUnbeatableWallAndAnUnfairContinuePointFailWithTheirColumnAndTheReason) {
    const AppResult r = runProgram(LEVELCHECK_EXE, {"--play", "--no-tightness", "--assets", kFixture});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(lineCount(r.err), 2u) << r.err << "only the two broken levels are reported";
    const char* const expected[] = {
        // A wall higher than a column can climb in the run-up before it.
        "scenes/wall.json (level 2): column 22: stopped by the terrain Terrain/Wall_0, 6 blocks high: the column "
        "reached 4 "
        "blocks before stacking was blocked at its face, the run-up before it is too short for a column that high",
        // A score gate too close to a high wall: the run gets over, a continue from the gate cannot.
        "scenes/gate.json (level 3): column 49: a continue from the score gate here does not finish the level: stopped "
        "by "
        "the terrain Terrain/Wall_0, 5 blocks high: the column reached 4 blocks before stacking was blocked at its "
        "face",
    };
    for (const char* line : expected) EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
    // The table still lists every level; the fair one and the gate one are finished.
    for (const char* row : {"| 1 | ", "| 2 | ", "| 3 | "}) EXPECT_NE(r.out.find(row), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("not finished |"), std::string::npos) << r.out;
}

TEST(PlayCheck, TheFairLevelIsFinishedWithoutADeathAndItsRecordingReplays) {
    levelcheck::PlaySettings s;
    s.assets = kFixture;
    const levelcheck::LevelPlay p = levelcheck::playLevel(s, 1);
    EXPECT_TRUE(p.finished);
    EXPECT_EQ(p.deaths, 0);
    EXPECT_TRUE(p.failure.empty()) << p.failure;
    EXPECT_TRUE(p.replays);
    EXPECT_EQ(p.gates, 1);
    EXPECT_EQ(p.continued, 1) << "the held-back run died at the spikes past the gate and the continue finished it";
    EXPECT_EQ(p.coins, 101) << "the level's 100 and one block that reached the finish";
    // A press for the wall and one for the spikes, each with room either side.
    ASSERT_EQ(p.tightness.size(), 2u);
    EXPECT_EQ(p.tightness[0].column, 43);
    EXPECT_EQ(p.tightness[1].column, 62);
    for (const auto& t : p.tightness) {
        EXPECT_GT(t.earlier, 0) << t.obstacle;
        EXPECT_GT(t.later, 0) << t.obstacle;
    }
    EXPECT_GT(p.seconds, 5);
    EXPECT_NEAR(p.length, 27, 0.5);
}

// The set as a player meets it: at least twelve levels, each 30 to 60 s from
// PLAY to its panel for the bot, every kind of level object somewhere in the
// set, and level 1 opening with at least 7 s of running before anything to
// stack over.
TEST(PlayCheck, TheGamesLevelsAreTwelveOrMoreOfThirtyToSixtySecondsHoldingEveryKind) {
    ASSERT_GE(lastLevel(), 12);
    levelcheck::PlaySettings s;
    s.assets = ASSETS_DIR;
    s.tightness = s.continues = s.replay = false;
    std::set<autoplay::Kind> kinds;
    for (int n = 1; n <= lastLevel(); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const levelcheck::LevelPlay p = levelcheck::playLevel(s, n);
        EXPECT_TRUE(p.finished && p.deaths == 0) << p.failure;
        EXPECT_GE(p.seconds, 30);
        EXPECT_LE(p.seconds, 60);
        Level L(n);
        const autoplay::Course course = autoplay::Course::read(L.e());
        for (const autoplay::Feature& f : course.features()) kinds.insert(f.kind);
    }
    for (autoplay::Kind k :
         {autoplay::Kind::Terrain, autoplay::Kind::Rock, autoplay::Kind::Platform, autoplay::Kind::Destructible,
          autoplay::Kind::HazardSparedByFire, autoplay::Kind::Hazard, autoplay::Kind::HazardBurnsBlocks,
          autoplay::Kind::FirePickup, autoplay::Kind::SlidingTrap, autoplay::Kind::PoseStep, autoplay::Kind::Finish})
        EXPECT_TRUE(kinds.contains(k)) << autoplay::kindName(k) << " appears in no level";

    Level first(1);
    const autoplay::Character ch = autoplay::readCharacter(first.e());
    float ahead = 1e9f;
    const autoplay::Course course = autoplay::Course::read(first.e());
    for (const autoplay::Feature& f : course.features())
        if (f.kind != autoplay::Kind::Ignore && f.kind != autoplay::Kind::FirePickup && f.box.x0 > ch.front() &&
            f.box.y1 > ch.bottom() + 0.05f)
            ahead = std::min(ahead, f.box.x0 - ch.front());
    EXPECT_GE(ahead / 3.5f, 7) << "seconds of free running at the start of level 1";
}
