// The game window with SDL's dummy video driver: screen size, the pause
// while the window is away, and the first frame on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "app/Window.h"
#include "app/WindowLoop.h"
#include "core/Engine.h"
#include "device/GameWindow.h"
#include "render/Camera.h"
#include "support/TempDir.h"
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
        if (had)
            setenv("SDL_VIDEODRIVER", old.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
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
    w.takeLeft();  // whatever opening the window reported
    for (const Away& c : cases) {
        (w.*c.set)(c.away);
        EXPECT_TRUE(w.paused()) << c.what;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        (w.*c.set)(!c.away);
        EXPECT_FALSE(w.paused()) << c.what;
        EXPECT_LT(w.frameDelta(), 0.1) << c.what << ": the time away does not count";
        // Away and back between two passes still counts as leaving, once.
        EXPECT_TRUE(w.takeLeft()) << c.what;
        EXPECT_FALSE(w.takeLeft()) << c.what;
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

namespace {
// SDL's dummy driver writes every presented frame into the working folder
// when asked; the test works in a folder of its own.
struct SavedFrames {
    TempDir dir;
    std::filesystem::path oldCwd = std::filesystem::current_path();
    SavedFrames() {
        std::filesystem::current_path(dir.path);
        setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    }
    ~SavedFrames() {
        unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
        std::filesystem::current_path(oldCwd);
    }
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> out;
        for (const auto& f : std::filesystem::directory_iterator(dir.path))
            if (f.path().extension() == ".bmp") out.push_back(f.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // The share of the frame's pixels that are black.
    static double blackShare(const std::filesystem::path& file) {
        SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
        if (!loaded) return -1;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!s) return -1;
        long black = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                black += (static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu) == 0;
        const double share = double(black) / double(s->w * s->h);
        SDL_FreeSurface(s);
        return share;
    }
};
}  // namespace

// No cleared frame comes first: the first present is the start scene drawn
// (its art decodes while the window opens).
TEST(Window, TheFirstPresentIsTheFirstSceneDrawn) {
    DummyVideo dummy;
    SavedFrames saved;
    auto e = makeEngine();
    app::Options o;
    o.width = 320;
    o.height = 180;
    app::FrameInputs in;
    app::WindowLoop loop(*e, o, in, [&] {
        // The scene: a red sky, so its frames tell apart from a cleared one.
        bs::GameObject& cam = e->createObject("Main Camera");
        cam.add<bs::Camera>().backgroundColor = {1, 0, 0, 1};
    });
    EXPECT_TRUE(saved.files().empty()) << "nothing presented before the scene's own frame";
    ASSERT_EQ(loop.pass(), app::WindowLoop::Pass::Ran);
    const auto after = saved.files();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(SavedFrames::blackShare(after[0]), 0.0) << "the scene's own frame";
}
