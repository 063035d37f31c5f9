/*
 * Plays a recorded input script at a fixed 60 steps a second and checks, second by second, that
 * the character keeps advancing and stays up until it passes the end marker.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "support/Level.h"

using namespace testing_support;

TEST(Level1, AReplayStacksOverEverythingAndReachesTheEndMarker) {
    Level L;
    app::Script script = app::Script::parse(FIXTURES_DIR "/replays/level1.txt");
    const float endX = L.e().findByPath("Terrain/EndMarker_0")->position().x;
    float lastX = L.player().position().x;
    int frame = 0;
    auto run = [&](int n) {
        for (int k = 0; k < n; ++k) {
            ++frame;
            script.applyInput(frame, L.e());
            L.e().frame(1.0 / 60);
        }
    };
    run(4);
    // Position is sampled every 60 frames, and the 2400-frame limit ends a run that never arrives.
    while (L.player().position().x <= endX && frame < 2400) {
        run(60);
        const bs::Vec3 p = L.player().position();
        EXPECT_GT(p.x - lastX, 3.0f) << "stuck near x = " << p.x << " at frame " << frame;
        EXPECT_GT(p.y, -0.5f) << "fell at frame " << frame;
        lastX = p.x;
    }
    EXPECT_GT(L.player().position().x, endX);
    EXPECT_GT(L.ctl().i, 10) << "it stacked its way there";
}
