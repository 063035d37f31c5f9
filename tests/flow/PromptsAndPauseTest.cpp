// The panels that come on top of a run: the prompts at the finish, one at a
// time, and the pause panel. Every button is pressed the way a finger does,
// at its centre on screen, so a panel on top takes the taps meant for one
// beneath.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/RunPause.h"
#include "app/Script.h"
#include "device/GameWindow.h"
#include "flow/GiftBox.h"
#include "flow/HudStates.h"
#include "ui/Ui.h"

using namespace testing_support;

namespace {
bs::Vec2 centreOf(Level& L, const std::string& path) {
    const bs::Rect r = L.e().ui().rectOf(L.at(path));
    return {r.x + r.w / 2, r.y + r.h / 2};
}
// A tap at the centre of where the object is (shown or not), with a frame
// for the press and one for the release.
void tapAt(Level& L, const std::string& path) {
    const bs::Vec2 p = centreOf(L, path);
    L.e().input().down(p);
    L.frames(1);
    L.e().input().up(p);
    L.frames(1);
}
const char* const kNext = "HUD/NextLevel/window/loadnextlevel";
const char* const kLater = "HUD/ratepanel/window/hideratepanel";
const char* const kClose = "HUD/rewadedpnel/Close";
}  // namespace

// Level 1's replay to the finish with both counters one short of firing.
TEST(Prompts, GiftBoxThenRatePromptThenNextLevelEachTakingTapsOnlyOnTop) {
    Level L(1, {{std::string(state::keys::Rate), 4}, {std::string(state::keys::Rewarded), 2}});
    L.e().setScreenSize(2340, 1080);
    app::Script replay = app::Script::parse(FIXTURES_DIR "/replays/level1.txt");
    for (int frame = 1; frame <= 60 * 40 && !L.shown("HUD/NextLevel"); ++frame) {
        replay.applyInput(frame, L.e());
        L.frames(1);
    }
    ASSERT_TRUE(L.shown("HUD/NextLevel"));
    EXPECT_EQ(L.pref(state::keys::Rate), 0) << "the counters as before";
    EXPECT_EQ(L.pref(state::keys::Rewarded), 0);

    // The gift box first, alone.
    L.frames(1);
    EXPECT_TRUE(L.shown("HUD/rewadedpnel"));
    EXPECT_FALSE(L.shown("HUD/ratepanel"));
    EXPECT_FALSE(L.shown("HUD/NextLevel/window"));
    const bs::Rect dim = L.e().ui().rectOf(L.at("HUD/rewadedpnel"));
    EXPECT_EQ(dim.x, 0);
    EXPECT_EQ(dim.w, 2340) << "the dimming covers the notch strips too";
    tapAt(L, kLater);
    tapAt(L, kNext);
    EXPECT_EQ(L.e().scenes().currentIndex(), 1) << "NEXT is not reachable under the gift box";
    EXPECT_TRUE(L.at("HUD/rewadedpnel").require<GiftBox>().isRewarding);
    tapAt(L, kClose);
    EXPECT_TRUE(L.shown("HUD/rewadedpnel")) << "not closed while it counts";

    ASSERT_TRUE(L.runUntil([&] { return !L.at("HUD/rewadedpnel").require<GiftBox>().isRewarding; }, 60 * 6));
    tapAt(L, kClose);
    EXPECT_FALSE(L.shown("HUD/rewadedpnel"));

    // Then the rate prompt, alone.
    L.frames(1);
    EXPECT_TRUE(L.shown("HUD/ratepanel"));
    EXPECT_FALSE(L.shown("HUD/NextLevel/window"));
    tapAt(L, kNext);
    EXPECT_EQ(L.e().scenes().currentIndex(), 1) << "NEXT is not reachable under the rate prompt";
    tapAt(L, kLater);
    EXPECT_FALSE(L.shown("HUD/ratepanel"));
    EXPECT_EQ(L.pref(state::keys::Rate), 0);

    // Then the next-level panel, and its button works.
    L.frames(1);
    EXPECT_TRUE(L.shown("HUD/NextLevel/window"));
    tapAt(L, kNext);
    L.frames(1);
    EXPECT_EQ(L.e().scenes().currentIndex(), 2);
}

TEST(Prompts, ARatePromptAloneOpensAtOnce) {
    Level L(1, {{std::string(state::keys::Rate), 4}});
    L.frames(2);
    hud_states::finish(L);
    EXPECT_TRUE(L.shown("HUD/ratepanel"));
    EXPECT_FALSE(L.shown("HUD/rewadedpnel"));
}

TEST(Pause, TheButtonStopsGameTimeUntilResumeAndTapsBuildNothing) {
    Level L;
    L.frames(2);
    EXPECT_FALSE(L.shown("HUD/pausebutton")) << "no pause before the run";
    L.startRun();
    L.frames(20);
    ASSERT_TRUE(L.shown("HUD/pausebutton"));
    tapAt(L, "HUD/pausebutton");
    ASSERT_TRUE(L.shown("HUD/pausepanel"));
    EXPECT_TRUE(L.blocks().empty()) << "the press on the pause button is not a stack";

    const double t = L.e().time().time;
    const float x = L.player().position().x;
    L.frames(60 * 3);
    L.e().input().down({100, 900});
    L.frames(30);
    L.e().input().up({100, 900});
    L.frames(2);
    EXPECT_EQ(L.e().time().time, t) << "no game time passes behind the pause panel";
    EXPECT_EQ(L.player().position().x, x);
    EXPECT_TRUE(L.blocks().empty());
    EXPECT_FALSE(L.ctl().isDying()) << "standing still while paused is not being stuck";

    tapAt(L, "HUD/pausepanel/window/resumegame");
    EXPECT_FALSE(L.shown("HUD/pausepanel"));
    L.frames(30);
    EXPECT_GT(L.player().position().x, x + 1);
    EXPECT_FALSE(L.ctl().stackingBlocked()) << "stacking as before the pause";
}

TEST(Pause, RestartAndHomeLeaveTheRun) {
    {
        Level L;
        L.frames(2);
        L.startRun();
        L.frames(20);
        L.hud().pausegame();
        tapAt(L, "HUD/pausepanel/window/pauserestart");
        L.frames(2);
        EXPECT_EQ(L.e().scenes().currentIndex(), 1);
        EXPECT_EQ(L.e().time().timeScale, 1);
        EXPECT_TRUE(L.shown("HUD/startpanel")) << "back on the start panel";
        EXPECT_FALSE(L.shown("HUD/pausepanel"));
    }
    {
        Level L;
        L.frames(2);
        L.startRun();
        L.frames(20);
        L.hud().pausegame();
        tapAt(L, "HUD/pausepanel/window/pausehome");
        L.frames(2);
        EXPECT_EQ(L.e().scenes().currentIndex(), 0);
        EXPECT_EQ(L.e().time().timeScale, 1);
        EXPECT_FALSE(L.at("HUD").shown()) << "no level HUD over the start scene";
    }
}

TEST(Pause, EscapeTogglesAndALostFocusPausesTheRunOnly) {
    Level L;
    L.frames(2);
    app::pauseRun(L.e());
    EXPECT_FALSE(L.hud().paused()) << "nothing to pause on the start panel";
    L.startRun();
    L.frames(5);
    app::pauseRun(L.e());
    EXPECT_TRUE(L.hud().paused());
    app::pauseRun(L.e());
    EXPECT_TRUE(L.hud().paused()) << "coming back does not resume: a tap does";
    app::togglePause(L.e());
    EXPECT_FALSE(L.hud().paused());
    app::togglePause(L.e());
    EXPECT_TRUE(L.hud().paused());
}

TEST(Pause, TheWindowReportsEscapeAndTheBackButton) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Level L;
    bs::GameWindow w(L.e(), {640, 360, "test"});
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = key;
        ev.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&ev);
        ASSERT_TRUE(w.pumpEvents());
        EXPECT_TRUE(w.takeBackPress()) << SDL_GetKeyName(key);
        EXPECT_FALSE(w.takeBackPress()) << "once per press";
    }
}
