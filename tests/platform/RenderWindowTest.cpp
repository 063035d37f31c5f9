// The game window with SDL's dummy video driver: screen size, and the pause
// while the window is away.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "device/GameWindow.h"
#include "support/TestEngine.h"

using namespace testing_support;

namespace {
struct DummyVideo {
    std::string old;
    bool had;
    DummyVideo() {
        const char* v = std::getenv("SDL_VIDEODRIVER");
        had = v != nullptr;
        if (had) old = v;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~DummyVideo() {
        if (had) setenv("SDL_VIDEODRIVER", old.c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
};
}  // namespace

TEST(Window, SetsTheScreenSizeAndPausesWhileAwayWithoutCountingTheTime) {
    DummyVideo dummy;
    auto e = makeEngine();
    bs::GameWindow w(*e, {640, 360, "test"});
    EXPECT_EQ(e->screenWidth(), 640);
    EXPECT_EQ(e->screenHeight(), 360);
    ASSERT_TRUE(w.pumpEvents());
    EXPECT_FALSE(w.paused());

    e->input().down({100, 100});
    e->frame(w.frameDelta());
    ASSERT_TRUE(e->pointer().held);

    struct Away {
        const char* what;
        void (bs::GameWindow::*set)(bool);
        bool away;
    };
    const Away cases[] = {{"focus lost", &bs::GameWindow::setFocused, false},
                          {"minimised", &bs::GameWindow::setMinimised, true},
                          {"in the background", &bs::GameWindow::setInBackground, true}};
    for (const Away& c : cases) {
        (w.*c.set)(c.away);
        EXPECT_TRUE(w.paused()) << c.what;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        (w.*c.set)(!c.away);
        EXPECT_FALSE(w.paused()) << c.what;
        EXPECT_LT(w.frameDelta(), 0.1) << c.what << ": the time away does not count";
    }
    // Two at once: back only when both are back.
    w.setFocused(false);
    w.setMinimised(true);
    w.setFocused(true);
    EXPECT_TRUE(w.paused());
    w.setMinimised(false);
    EXPECT_FALSE(w.paused());

    // The finger that was down when the game went away is let go.
    e->frame(1.0 / 60);
    EXPECT_TRUE(e->pointer().released);
    EXPECT_FALSE(e->pointer().held);
}
