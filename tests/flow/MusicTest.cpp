// The music loop and the shots of fire mode, as the dump's sounds show them:
// heard after PLAY with the sound on, never with it off.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "support/RunApp.h"
#include "support/TempDir.h"
#include "ui/Slider.h"
#include "ui/Ui.h"

using namespace testing_support;

namespace {
void tapAt(Level& L, const std::string& path) {
    const bs::Rect r = L.e().ui().rectOf(L.at(path));
    L.e().input().down({r.x + r.w / 2, r.y + r.h / 2});
    L.frames(1);
    L.e().input().up({r.x + r.w / 2, r.y + r.h / 2});
    L.frames(1);
}
const char* const kPlay = "HUD/startpanel/startgame";
}  // namespace

TEST(Music, StartsWithPlayHoldsWithThePausePanelAndStopsAtHome) {
    Level L(1);
    L.frames(30);
    EXPECT_EQ(L.sounds("music"), 0) << "no music on the start panel";
    EXPECT_EQ(L.e().loopClip(), "");
    tapAt(L, kPlay);
    EXPECT_EQ(L.sounds("music"), 1);
    EXPECT_EQ(L.e().loopClip(), "music");
    L.frames(60);
    EXPECT_EQ(L.sounds("music"), 1) << "one start, then it loops by itself";

    L.hud().pausegame();
    L.frames(1);
    EXPECT_TRUE(L.e().loopPaused());
    L.hud().resumegame();
    L.frames(1);
    EXPECT_FALSE(L.e().loopPaused());

    // A restart reloads the level under the kept HUD: the music goes on.
    L.hud().Restart();
    L.frames(5);
    EXPECT_EQ(L.e().loopClip(), "music");
    EXPECT_EQ(L.sounds("music"), 1);

    // The sound toggle on the start panel stops it; on again, it starts from the top.
    tapAt(L, "HUD/Preferenceg/buttonsonon");
    ASSERT_EQ(L.pref(state::keys::sononoff), 1);
    EXPECT_EQ(L.e().loopClip(), "");
    tapAt(L, "HUD/Preferenceg/sonoffon");
    ASSERT_EQ(L.pref(state::keys::sononoff), 0);
    EXPECT_EQ(L.e().loopClip(), "music");
    EXPECT_EQ(L.sounds("music"), 2);
    tapAt(L, kPlay);
    EXPECT_EQ(L.sounds("music"), 2) << "PLAY again does not start it over";

    // HOME leaves for the start scene, where the HUD hides: silence until the next PLAY.
    L.frames(5);
    L.hud().pausegame();
    tapAt(L, "HUD/pausepanel/window/pausehome");
    L.frames(3);
    ASSERT_EQ(L.e().scenes().currentIndex(), 0);
    EXPECT_EQ(L.e().loopClip(), "");
}

TEST(Music, ShotsOfFireModeAreHeardEveryOtherOneAndNotAtAllWithTheSoundOff) {
    for (const int soundOff : {0, 1}) {
        SCOPED_TRACE(soundOff ? "sound off" : "sound on");
        Level L(1, {{std::string(state::keys::sononoff), soundOff}});
        L.frames(30);
        tapAt(L, kPlay);
        L.removeFirePickups();
        L.e().prefs().setInt(state::keys::FIRE, 3);
        L.frames(1);
        ASSERT_TRUE(L.ctl().isFiring());
        L.frames(60);
        // The fire routine's gauge shows its tick: 1 - j / 49 after shot j (from 0).
        const float gauge = L.ctl().slide->require<bs::Slider>().value;
        const int shots = int(std::lround((1 - gauge) * 49)) + 1;
        ASSERT_GE(shots, 8) << "about ten shots in the second";
        if (soundOff) {
            EXPECT_EQ(L.sounds("shoot"), 0);
            EXPECT_EQ(L.sounds("music"), 0);
            EXPECT_EQ(L.e().loopClip(), "");
        } else {
            EXPECT_EQ(L.sounds("shoot"), (shots + 1) / 2) << "every other shot of " << shots;
            EXPECT_EQ(L.sounds("music"), 1);
        }
    }
}

// The same through the command line, as a dump records it.
TEST(Music, TheDumpShowsTheMusicAfterPlayOnlyWithTheSoundOn) {
    for (const char* sound : {"sononoff=0", "sononoff=1"}) {
        SCOPED_TRACE(sound);
        TempDir d;
        std::ofstream(d / "play.txt") << "21 click startgame\n";
        const AppResult r = runApp({"--headless", "--data", d / "data", "--scene", "1", "--frames", "120", "--set",
                                    sound, "--script", d / "play.txt", "--dump", d / "out.json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto j = nlohmann::json::parse(readFile(d / "out.json"));
        int music = 0;
        for (const auto& s : j["events"]["sounds"])
            if (s["clip"] == "music") {
                ++music;
                EXPECT_EQ(s["frame"], 22) << "at the release on PLAY";
                EXPECT_EQ(s["object"], "HUD");
            }
        EXPECT_EQ(music, std::string(sound) == "sononoff=0" ? 1 : 0);
    }
}
