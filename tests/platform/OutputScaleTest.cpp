// The output-scale rule: frame intervals in, the world's pixel ratio out.
// A "machine" here is how long a frame takes at a given ratio.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "device/OutputScale.h"

namespace {
constexpr double kOnTime = 1000.0 / 60;
constexpr double kLate = 1000.0 / 30;

struct Moves {
    int drops = 0, climbs = 0;
    int at25 = 0;  // frames drawn at 2.5
};

// Feeds frames whose interval the machine gives for the ratio in use.
Moves play(bs::OutputScale& s, int frames, const std::function<double(float)>& machine) {
    Moves r;
    for (int i = 0; i < frames; ++i) {
        const float before = s.ratio();
        const float after = s.frame(machine(before));
        if (after < before) ++r.drops;
        if (after > before) ++r.climbs;
        if (after == 2.5f) ++r.at25;
    }
    return r;
}
}  // namespace

TEST(OutputScale, KeepsTheDeviceRatioWhileFramesKeepTime) {
    bs::OutputScale s(3);
    const Moves r = play(s, 2000, [](float) { return kOnTime; });
    EXPECT_EQ(s.ratio(), 3.0f);
    EXPECT_EQ(r.drops + r.climbs, 0);
    EXPECT_FLOAT_EQ(s.fraction(), 1.0f);
}

TEST(OutputScale, DropsStepByStepToOneWhileEveryFrameIsLate) {
    bs::OutputScale s(3);
    const bs::OutputScale::Rule rule;
    for (int i = 1; i < rule.lateToDrop; ++i) EXPECT_EQ(s.frame(kLate), 3.0f) << "frame " << i;
    EXPECT_EQ(s.frame(kLate), 2.5f);
    play(s, 500, [](float) { return kLate; });
    EXPECT_EQ(s.ratio(), 1.0f);  // never below one pixel per point
    EXPECT_FLOAT_EQ(s.fraction(), 1.0f / 3);
}

TEST(OutputScale, AFewLateFramesOrAPauseDoNotDrop) {
    bs::OutputScale s(2);
    int n = 0;
    // One late frame in five: 6 of any 30, under the 8 that drop.
    play(s, 3000, [&](float) { return ++n % 5 == 0 ? kLate : kOnTime; });
    EXPECT_EQ(s.ratio(), 2.0f);
    // A tab in the background: one interval of seconds, then frames on time.
    s.frame(4000);
    s.frame(-1);
    EXPECT_EQ(s.ratio(), 2.0f);
}

TEST(OutputScale, ClimbsBackOnlyAfterALongRunOnTime) {
    bs::OutputScale s(3);
    play(s, 100, [](float) { return kLate; });
    ASSERT_EQ(s.ratio(), 1.0f);
    const bs::OutputScale::Rule rule;
    play(s, rule.onTimeToClimb - 1, [](float) { return kOnTime; });
    EXPECT_EQ(s.ratio(), 1.0f);
    EXPECT_EQ(s.frame(kOnTime), 1.5f);
    // A late frame restarts the count.
    play(s, rule.onTimeToClimb - 1, [](float) { return kOnTime; });
    s.frame(kLate);
    play(s, rule.onTimeToClimb - 1, [](float) { return kOnTime; });
    EXPECT_EQ(s.ratio(), 1.5f);
    play(s, 4 * rule.onTimeToClimb, [](float) { return kOnTime; });
    EXPECT_EQ(s.ratio(), 3.0f);
}

// A machine that holds 2.5 but not 3: the rule settles on 2.5 and tries 3
// ever more rarely, not every few seconds.
TEST(OutputScale, BacksOffFromAScaleTheMachineCannotHold) {
    bs::OutputScale s(3);
    const Moves r = play(s, 60 * 60, [](float ratio) { return ratio > 2.5f ? kLate : kOnTime; });
    const bs::OutputScale::Rule rule;
    // Without the back-off it would climb every onTimeToClimb frames (20 a minute).
    EXPECT_LE(r.climbs, 3 + 60 * 60 / (rule.onTimeToClimb * rule.maxClimbWait));
    EXPECT_GE(r.at25, 60 * 60 * 9 / 10);
    EXPECT_LE(s.ratio(), 3.0f);
    EXPECT_GE(s.ratio(), 2.5f);
}

TEST(OutputScale, ANewDeviceRatioStartsAtFullAndNothingBelowOne) {
    bs::OutputScale s(3);
    play(s, 100, [](float) { return kLate; });
    s.setDeviceRatio(2);
    EXPECT_EQ(s.ratio(), 2.0f);
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        s.setDeviceRatio(bad);
        EXPECT_EQ(s.deviceRatio(), 1.0f) << bad;
    }
    s.setDeviceRatio(1);
    play(s, 500, [](float) { return kLate; });
    EXPECT_EQ(s.ratio(), 1.0f);
    // A ratio under one (a zoomed-out page) is never drawn above it.
    s.setDeviceRatio(0.75f);
    play(s, 500, [](float) { return kLate; });
    EXPECT_EQ(s.ratio(), 0.75f);
}
