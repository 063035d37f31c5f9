// The frame pacer on a clock of the test's own: microsecond ticks, sleeps that
// wake as late as the test says, and a counter that moves a tick each time it
// is read (so the watched last stretch ends).
#include <gtest/gtest.h>

#include <vector>

#include "device/FramePacer.h"

namespace {
constexpr uint64_t kPeriod = 16667;  // 60 Hz in microseconds

class TestClock : public bs::PacerClock {
public:
    uint64_t t = 1'000'000;
    uint64_t late = 0;     // every sleep wakes this much after the time asked
    uint64_t watched = 0;  // ticks read off the counter outside sleeps
    int sleeps = 0;
    uint64_t now() override {
        ++watched;
        return t++;
    }
    uint64_t frequency() const override { return 1'000'000; }
    void sleep(uint64_t ticks) override {
        ++sleeps;
        t += ticks + late;
    }
};

// Runs frames of the given work each; the time each wait returned at.
std::vector<uint64_t> frames(bs::FramePacer& p, TestClock& c, int n, uint64_t work) {
    std::vector<uint64_t> at;
    for (int i = 0; i < n; ++i) {
        c.t += work;
        p.waitForNextFrame();
        at.push_back(c.t);
    }
    return at;
}
}  // namespace

TEST(FramePacer, ReturnsOnEachDeadlineAPeriodApartWhateverTheWork) {
    TestClock c;
    bs::FramePacer p(1.0 / 60, c);
    const uint64_t first = p.deadline();
    EXPECT_EQ(p.period(), kPeriod);
    c.late = 120;
    for (uint64_t work : {2000u, 9000u, 15000u, 500u}) {
        const uint64_t due = p.deadline();
        const auto at = frames(p, c, 1, work);
        EXPECT_GE(at[0], due) << "work " << work << ": never early";
        EXPECT_LE(at[0], due + 2) << "work " << work << ": the counter is watched to the tick";
    }
    EXPECT_EQ(p.deadline(), first + 4 * kPeriod) << "deadlines stay on the schedule";
}

TEST(FramePacer, TheMarginFollowsTheWakeUpsBetweenItsFloorAndCeiling) {
    TestClock c;
    bs::FramePacer p(1.0 / 60, c);
    EXPECT_EQ(p.margin(), 1000u) << "the ceiling until sleeps have been seen";

    // A quiet machine: wake-ups 100 us late bring the margin down to the floor
    // over a few seconds, and then the core is watched for a fraction of the
    // old millisecond.
    c.late = 100;
    frames(p, c, 600, 5000);
    EXPECT_EQ(p.margin(), 300u);
    c.watched = 0;
    frames(p, c, 10, 5000);
    EXPECT_LT(c.watched / 10, 250u) << "ticks on the core a frame";

    // One late wake-up raises it at once, with room...
    c.late = 400;
    frames(p, c, 1, 5000);
    EXPECT_NEAR(double(p.margin()), 800, 3);
    // ...never past the ceiling, and quiet frames bring it down slowly.
    c.late = 5000;
    frames(p, c, 1, 5000);
    EXPECT_EQ(p.margin(), 1000u);
    c.late = 100;
    frames(p, c, 30, 5000);
    EXPECT_GT(p.margin(), 800u) << "half a second of quiet frames does not drop the guard";
    frames(p, c, 600, 5000);
    EXPECT_EQ(p.margin(), 300u);

    // Equal ends hold the margin where it is set, as the pacer was before.
    p.setMarginRange(0.001, 0.001);
    c.late = 0;
    frames(p, c, 20, 5000);
    EXPECT_EQ(p.margin(), 1000u);
}

TEST(FramePacer, ASleepPastTheDeadlineReturnsLateButKeepsTheSchedule) {
    TestClock c;
    bs::FramePacer p(1.0 / 60, c);
    const uint64_t due = p.deadline();
    c.late = 3000;  // far beyond any margin
    const auto at = frames(p, c, 1, 2000);
    EXPECT_GT(at[0], due + 1000);
    EXPECT_EQ(p.deadline(), due + kPeriod) << "the next frame is shorter, not pushed back";
}

TEST(FramePacer, AFrameFarBehindStartsTheCountFromNowWithoutWaiting) {
    TestClock c;
    bs::FramePacer p(1.0 / 60, c);
    const uint64_t due = p.deadline();
    const int sleeps = c.sleeps;
    frames(p, c, 1, 3 * kPeriod);
    EXPECT_EQ(c.sleeps, sleeps) << "no sleep";
    EXPECT_GT(p.deadline(), due + 2 * kPeriod);
    EXPECT_LE(p.deadline(), c.t + kPeriod);
    // The next frame is a whole period after that, not a burst to catch up.
    const uint64_t from = c.t;
    const auto at = frames(p, c, 1, 1000);
    EXPECT_GE(at[0] - from, kPeriod - 2);

    // After a pause, restart counts a period from now.
    c.t += 10 * kPeriod;
    p.restart();
    EXPECT_EQ(p.deadline(), c.t - 1 + kPeriod);
}
