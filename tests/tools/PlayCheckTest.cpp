#include <gtest/gtest.h>

#include "PlayCheck.h"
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
        "scenes/wall.json (level 2): column 22: stopped by the terrain Terrain/Wall_0, 6 blocks high: the column reached 4 "
        "blocks before stacking was blocked at its face, the run-up before it is too short for a column that high",
        // A score gate too close to a high wall: the run gets over, a continue from the gate cannot.
        "scenes/gate.json (level 3): column 49: a continue from the score gate here does not finish the level: stopped by "
        "the terrain Terrain/Wall_0, 5 blocks high: the column reached 4 blocks before stacking was blocked at its face",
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
