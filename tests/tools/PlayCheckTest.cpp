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

// Seconds of running from the start before anything to stack over.
float freeRunningSeconds(Level& L) {
    const autoplay::Character ch = autoplay::readCharacter(L.e());
    float ahead = 1e9f;
    const autoplay::Course course = autoplay::Course::read(L.e());
    for (const autoplay::Feature& f : course.features())
        if (f.kind != autoplay::Kind::Ignore && f.kind != autoplay::Kind::FirePickup && f.box.x0 > ch.front() &&
            f.box.y1 > ch.bottom() + 0.05f)
            ahead = std::min(ahead, f.box.x0 - ch.front());
    return ahead / 3.5f;
}
}  // namespace

TEST(PlayCheck, AnUnbeatableWallAnUnfairContinuePointAndAHeldPressThatFinishesFailWithTheirColumnAndTheReason) {
    const AppResult r = runProgram(LEVELCHECK_EXE, {"--play", "--no-tightness", "--assets", kFixture});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(lineCount(r.err), 3u) << r.err << "only the two broken levels and the held press are reported";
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
        // Nothing over the run of the gate level: a finger held down from PLAY carries the character over it all.
        "scenes/gate.json (level 3): a press held from PLAY finishes the level",
    };
    for (const char* line : expected) EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
    // The table still lists every level; the fair one and the gate one are finished.
    for (const char* row : {"| 1 | ", "| 2 | ", "| 3 | ", "| 4 | "})
        EXPECT_NE(r.out.find(row), std::string::npos) << r.out;
    // Level 1 is the fair level: a held press may finish it, level 1 being allowed one.
    EXPECT_EQ(r.err.find("(level 1)"), std::string::npos) << r.err;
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

// A saw hanging over the run: the bot stays on the ground under it, a finger
// held down from PLAY lifts the character into it.
TEST(PlayCheck, AHangingSawLetsTheBotPassUnderItAndKillsAHeldPress) {
    levelcheck::PlaySettings s;
    s.assets = kFixture;
    s.continues = false;
    const levelcheck::LevelPlay p = levelcheck::playLevel(s, 4);
    EXPECT_TRUE(p.finished);
    EXPECT_EQ(p.deaths, 0) << p.failure;
    EXPECT_TRUE(p.replays);
    EXPECT_FALSE(p.heldFinishes);
    EXPECT_NE(p.heldEnd.find("HangingSaw_0/saw"), std::string::npos) << p.heldEnd;
    EXPECT_NEAR(p.heldEndColumn, 25, 1) << "the saw's column";
    EXPECT_EQ(p.heldCoins, 0) << "no finish, no pickups";
    EXPECT_FALSE(p.idleFinishes) << "the wall stops a character that never stacks";
    // The one press is for the wall, after the saw: the bot waited until it was out from under it.
    ASSERT_EQ(p.tightness.size(), 1u);
    EXPECT_EQ(p.tightness[0].column, 45);
    EXPECT_EQ(p.tallestWall, 1);
    EXPECT_EQ(p.tightestWindow, p.tightness[0].earlier + p.tightness[0].later + 1);
}

// The set as a player meets it: at least twelve levels, each 30 to 60 s from
// PLAY to its panel for the bot, every kind of level object somewhere in the
// set, level 1 opening with at least 7 s of running before anything to
// stack over and every other level with at least 5 s, and neither a finger
// held down from PLAY (from level 2 on) nor no press at all finishing a level.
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
        if (n >= 2) {
            EXPECT_FALSE(p.heldFinishes) << "a press held from PLAY finishes it";
        }
        EXPECT_FALSE(p.idleFinishes);
        Level L(n);
        const autoplay::Course course = autoplay::Course::read(L.e());
        for (const autoplay::Feature& f : course.features()) kinds.insert(f.kind);
        EXPECT_GE(freeRunningSeconds(L), n == 1 ? 7 : 5);
    }
    for (autoplay::Kind k :
         {autoplay::Kind::Terrain, autoplay::Kind::Rock, autoplay::Kind::Platform, autoplay::Kind::Destructible,
          autoplay::Kind::HazardSparedByFire, autoplay::Kind::Hazard, autoplay::Kind::HazardBurnsBlocks,
          autoplay::Kind::FirePickup, autoplay::Kind::SlidingTrap, autoplay::Kind::PoseStep, autoplay::Kind::Finish})
        EXPECT_TRUE(kinds.contains(k)) << autoplay::kindName(k) << " appears in no level";
}
