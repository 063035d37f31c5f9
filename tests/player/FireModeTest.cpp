#include <gtest/gtest.h>

#include <set>

#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "ui/Slider.h"

using namespace testing_support;

namespace {
// Runs frames and records each fire tick: the frame and the gauge value when
// a projectile appears.
struct Ticks {
    std::vector<uint64_t> frames;
    std::vector<float> gauge;
    std::set<uint32_t> seen;
    void watch(Level& L, int n) {
        for (int k = 0; k < n; ++k) {
            L.frames(1);
            L.e().forEachWithTag(tags::Fire(), [&](bs::GameObject& f) {
                if (seen.insert(f.handle().slot * 65536u + f.handle().gen).second) {
                    frames.push_back(L.e().frameNumber());
                    gauge.push_back(L.e().findByPath("Personnage/GaugeCanvas/slide")->require<bs::Slider>().value);
                }
            });
        }
    }
};
}  // namespace

TEST(FireMode, ThreePickupsGiveFiftyTicksAndTheGaugeRunsDownToZero) {
    Level L;
    L.frames(2);
    L.startRun();
    L.ctl().stackBlock();
    L.ctl().stackBlock();
    L.frames(1);
    L.e().prefs().setInt(state::keys::FIRE, 3);
    Ticks t;
    t.watch(L, 1);
    EXPECT_TRUE(L.ctl().isFiring());
    EXPECT_EQ(L.e().prefs().getInt(state::keys::FIRE), 0);
    EXPECT_TRUE(L.e().findByPath("Personnage/GaugeCanvas/slide")->shown());
    L.e().forEachWithTag(tags::PlayerClone(),
                         [](bs::GameObject& b) { EXPECT_FLOAT_EQ(b.require<bs::Body>().gravityScale(), 3); });
    const uint64_t start = L.e().frameNumber();
    t.watch(L, 320);
    ASSERT_EQ(t.frames.size(), 50u);
    EXPECT_EQ(t.frames.front() - start, 6u) << "the first tick 0.1 s after the start";
    for (size_t k = 1; k < t.frames.size(); ++k) EXPECT_EQ(t.frames[k] - t.frames[k - 1], 6u) << "tick " << k;
    EXPECT_FLOAT_EQ(t.gauge.front(), 1.0f);
    EXPECT_FLOAT_EQ(t.gauge.back(), 0.0f);
    EXPECT_FALSE(L.ctl().isFiring());
    EXPECT_FALSE(L.e().findByPath("Personnage/GaugeCanvas/slide")->shown());
    EXPECT_EQ(L.e().prefs().getInt(state::keys::FIRE), 0);
}

TEST(FireMode, ThreeMorePickupsDuringFireModeStartItAfresh) {
    Level L;
    L.frames(2);
    L.at("StuckWatch").setActive(false);  // the character may stand at the first wall
    L.removeFirePickups();                // only the pickups the test counts
    L.startRun();
    L.e().prefs().setInt(state::keys::FIRE, 3);
    Ticks t;
    t.watch(L, 120);  // 2 s into the first fire mode
    L.e().prefs().setInt(state::keys::FIRE, 3);
    const size_t before = t.frames.size();
    t.watch(L, 290);  // just short of 5 s from the restart
    EXPECT_TRUE(L.ctl().isFiring()) << "the first fire mode's end does not switch off the second";
    t.watch(L, 30);
    EXPECT_FALSE(L.ctl().isFiring());
    EXPECT_EQ(t.frames.size() - before, 50u) << "one routine ticking, a full fire mode from the restart";
    for (size_t k = before + 1; k < t.frames.size(); ++k) EXPECT_EQ(t.frames[k] - t.frames[k - 1], 6u) << "tick " << k;
}

TEST(FireMode, StopFireEndsItAtTheNextTick) {
    struct Case {
        int stopAfterTicks;
        size_t ticks;
    };
    for (const Case c : {Case{0, 1}, Case{5, 6}}) {
        Level L;
        L.frames(2);
        L.startRun();
        RunStateForTests::setFireModeEnding(L.ctl(), c.stopAfterTicks == 0);
        L.e().prefs().setInt(state::keys::FIRE, 3);
        Ticks t;
        while (t.frames.size() < size_t(c.stopAfterTicks)) t.watch(L, 1);
        L.ctl().endFireMode();
        t.watch(L, 60);
        EXPECT_EQ(t.frames.size(), c.ticks) << "stop after " << c.stopAfterTicks;
        EXPECT_FALSE(L.ctl().isFiring());
        EXPECT_FLOAT_EQ(t.gauge.front(), 1.0f);
    }
}

TEST(FireMode, TheSpeedCapHoldsOnlyOutsideFireMode) {
    for (bool firing : {false, true}) {
        Level L;
        L.frames(2);
        L.startRun();
        L.frames(5);
        RunStateForTests::setFiring(L.ctl(), firing);
        L.body().setVelocity({6, 0});
        L.frames(1);
        EXPECT_FLOAT_EQ(L.body().velocity().x, firing ? 6.f : 3.5f) << "firing " << firing;
    }
}
