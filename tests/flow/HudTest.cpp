#include <gtest/gtest.h>

#include <cmath>

#include "flow/GiftBox.h"
#include "render/Camera.h"
#include "state/PrefKeys.h"
#include "state/WebPages.h"
#include "support/LevelScene.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Ui.h"

using namespace testing_support;

namespace {
Hud& hud(Level& L) { return L.e().requireWithTag(tags::CanavasM()).require<Hud>(); }
bool shown(Level& L, const char* path) {
    bs::GameObject* o = L.e().findByPath(path);
    return o && o->shown();
}
const std::string& text(Level& L, const char* path) { return L.e().findByPath(path)->require<bs::Label>().text; }
// The visible panels of the HUD, as a short signature.
std::string panels(Level& L) {
    std::string s;
    for (const char* p : {"startpanel", "Preferenceg", "Paneljeton", "Personnageselect", "Plateformeselect",
                          "Floorselect", "scorepannel", "Gameoverpannel", "Startcontinue", "NextLevel"})
        if (shown(L, (std::string("HUD/") + p).c_str())) s += std::string(s.empty() ? "" : " ") + p;
    return s;
}
// The death sequence's own effects, as a hazard leaves them.
void die(Level& L) {
    RunStateForTests::setDying(L.ctl(), true);
    L.ctl().blockStacking();
    hud(L).GameOver();
    L.e().time().timeScale = 0;
}
}  // namespace

TEST(LevelFlow, PanelsFollowTheRunFromStartToGameOverAndBack) {
    Level L;
    L.frames(2);
    EXPECT_EQ(panels(L), "startpanel Preferenceg Paneljeton") << "the level-start set-up";
    EXPECT_TRUE(L.ctl().stackingBlocked());
    EXPECT_EQ(L.e().prefs().getInt(state::keys::Continuegame), 2);
    EXPECT_EQ(text(L, "HUD/lives/life"), "2");
    EXPECT_EQ(text(L, "HUD/NextLevel/window/levels/nstartlevel"), "1");
    EXPECT_EQ(text(L, "HUD/NextLevel/window/levels/nnextlevel"), "2");

    hud(L).personnageselect();
    EXPECT_EQ(panels(L), "Paneljeton Personnageselect");
    hud(L).backtoprefrence();
    EXPECT_EQ(panels(L), "startpanel Preferenceg Paneljeton");

    hud(L).startgame();
    EXPECT_EQ(panels(L), "Paneljeton scorepannel");
    EXPECT_FALSE(L.ctl().stackingBlocked());
    EXPECT_EQ(L.body().velocity(), (bs::Vec2{3.5f, 0}));

    L.e().findByPath("HUD/scorepannel/Scoretomporaire")->require<bs::Label>().setText("41");
    L.e().prefs().setInt(state::keys::BestScore, 30);
    die(L);
    EXPECT_EQ(panels(L), "Paneljeton Gameoverpannel");
    EXPECT_EQ(text(L, "HUD/Gameoverpannel/window/Score"), "41");
    EXPECT_EQ(text(L, "HUD/Gameoverpannel/window/BestScore"), "41");
    EXPECT_EQ(L.e().prefs().getInt(state::keys::Score), 0);
    EXPECT_TRUE(shown(L, "HUD/Gameoverpannel/window/buttoncontinue"));

    hud(L).continueGame();
    EXPECT_EQ(panels(L), "Paneljeton scorepannel Startcontinue");
    EXPECT_EQ(L.e().time().timeScale, 1);
    EXPECT_EQ(text(L, "HUD/lives/life"), "1");
    EXPECT_TRUE(L.ctl().stackingBlocked()) << "the run waits for a tap";
    hud(L).Continuethenstart();
    EXPECT_EQ(panels(L), "Paneljeton scorepannel");
    EXPECT_FALSE(L.ctl().stackingBlocked());
    EXPECT_FALSE(L.ctl().isDying());
    EXPECT_EQ(text(L, "HUD/scorepannel/Scoretomporaire"), "41") << "the running score survives a continue";
}

TEST(LevelFlow, TheThirdGameOverOfAnAttemptHasNoContinueAndRestartStandsAlone) {
    Level L;
    L.frames(2);
    hud(L).startgame();
    auto centreX = [&](const char* path) {
        const bs::Rect r = L.e().ui().rectOf(L.at(path));
        return r.x + r.w / 2;
    };
    const float middle = centreX("HUD/Gameoverpannel/window");
    for (int death = 1; death <= 3; ++death) {
        die(L);
        EXPECT_EQ(shown(L, "HUD/Gameoverpannel/window/buttoncontinue"), death < 3) << "game over " << death;
        const float restart = centreX("HUD/Gameoverpannel/window/Restart");
        if (death < 3)
            EXPECT_NEAR(restart - middle, middle - centreX("HUD/Gameoverpannel/window/buttoncontinue"), 1)
                << "beside CONTINUE, as its mirror";
        else
            EXPECT_NEAR(restart, middle, 1) << "alone, in the middle";
        if (death < 3) {
            hud(L).continueGame();
            hud(L).Continuethenstart();
        }
    }
    EXPECT_EQ(L.e().prefs().getInt(state::keys::Continuegame), 0);
}

TEST(LevelFlow, AContinuePlacesTheCharacterByTheLastGateAndClearsTheColumn) {
    struct Case {
        float gateX, gateY;
        bs::Vec2 expected;
    };
    for (const Case c : {Case{0, 0, {0.5f, 0}}, Case{23.25f, 1.0f, {23.75f, 1.0f}}}) {
        Level L;
        L.frames(2);
        hud(L).startgame();
        L.frames(10);
        if (c.gateX != 0) {
            L.e().prefs().setFloat(state::keys::Positiondux, c.gateX);
            L.e().prefs().setFloat(state::keys::Positionduy, c.gateY);
        }
        for (int k = 0; k < 7; ++k) L.ctl().stackBlock();
        die(L);
        hud(L).continueGame();
        EXPECT_FLOAT_EQ(L.player().position().x, c.expected.x);
        EXPECT_FLOAT_EQ(L.player().position().y, c.expected.y);
        EXPECT_EQ(L.body().velocity(), (bs::Vec2{0, 0}));
        L.frames(1);
        EXPECT_TRUE(L.blocks().empty()) << "every block is removed";
        hud(L).Continuethenstart();
        L.ctl().stackBlock();
        EXPECT_EQ(L.blocks(), (std::vector<std::string>{"vorn7"})) << "indices keep counting";
    }
}

TEST(LevelFlow, RestartReloadsTheSceneWithFreshContinuesAndIndices) {
    Level L;
    L.frames(2);
    hud(L).startgame();
    L.ctl().stackBlock();
    L.e().findByPath("HUD/scorepannel/Scoretomporaire")->require<bs::Label>().setText("30");
    die(L);
    hud(L).continueGame();
    hud(L).Continuethenstart();
    die(L);
    hud(L).Restart();
    L.frames(2);
    EXPECT_EQ(L.e().time().timeScale, 1);
    EXPECT_EQ(L.e().scenes().currentIndex(), 1);
    EXPECT_EQ(panels(L), "startpanel Preferenceg Paneljeton");
    EXPECT_EQ(L.e().prefs().getInt(state::keys::Continuegame), 2);
    EXPECT_EQ(text(L, "HUD/scorepannel/Scoretomporaire"), "0");
    hud(L).startgame();
    L.ctl().stackBlock();
    EXPECT_EQ(L.blocks(), (std::vector<std::string>{"vorn0"}));
}

TEST(LevelFlow, TheHudCanvasIsKeptAcrossLoadsAndTheCopyOfTheNextSceneGoes) {
    Level L;
    L.frames(2);
    const bs::ObjectRef kept(*L.e().findWithTag(tags::CanavasM()));
    hud(L).refreshskins();
    L.frames(2);
    EXPECT_EQ(L.e().findWithTag(tags::CanavasM()), kept.get());
    int huds = 0;
    L.e().forEachWithTag(tags::CanavasM(), [&](bs::GameObject&) { ++huds; });
    EXPECT_EQ(huds, 1);
    EXPECT_EQ(panels(L), "startpanel Preferenceg Paneljeton") << "the set-up ran again on the kept canvas";
}

// The camera stands 1.5 units ahead of the character at height 0 however high
// it climbs; the scene's lens shift keeps the picture where it was framed (the
// character near a quarter of the width, the ground line near the lower
// third) within a unit at every aspect.
TEST(LevelFlow, TheCameraLeadsTheCharacterAndFillsTheProgressSlider) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {2340, 1080}, {1440, 1080}}) {
        Level L;
        L.e().setScreenSize(w, h);
        L.frames(2);
        const float end = L.e().findByPath("Terrain/EndMarker_0")->position().x;
        L.player().setPosition({8.5f, 3, -1});
        L.frames(1);
        const bs::GameObject& cam = *L.e().findByPath("Main Camera");
        const bs::Camera& view = cam.require<bs::Camera>();
        const bs::Vec3 at = L.player().position();
        EXPECT_FLOAT_EQ(cam.position().x, at.x + 1.5f);
        EXPECT_FLOAT_EQ(cam.position().y, 0) << "the camera keeps its height";
        EXPECT_FLOAT_EQ(cam.position().z, -10);
        EXPECT_NEAR(hud(L).slide->value, cam.position().x / end, 1e-6);
        const float ppu = view.pixelsPerUnit(h);
        const bs::Vec2 onScreen = view.worldToScreen({at.x, at.y}, w, h);
        EXPECT_LT(std::abs(onScreen.x - float(w) / 4) / ppu, 1) << w << "x" << h;
        const bs::Vec2 ground = view.worldToScreen({at.x, -0.25f}, w, h);
        EXPECT_LT(std::abs(ground.y - float(h) * 2 / 3) / ppu, 1) << "the ground line near the lower third";
    }
}

// In a running level, frame after frame, and the slider reads the camera.
TEST(LevelFlow, InARunningLevelTheCameraIsTheCharacterPlusOneAndAHalf) {
    Level L(2);
    L.frames(2);
    L.startRun();
    const bs::GameObject& cam = *L.e().findByPath("Main Camera");
    const float end = L.e().findByPath("Terrain/EndMarker_0")->position().x;
    for (int i = 0; i < 120; ++i) {
        L.frames(1);
        ASSERT_FLOAT_EQ(cam.position().x, L.player().position().x + 1.5f) << "frame " << i;
        ASSERT_FLOAT_EQ(cam.position().y, 0);
    }
    EXPECT_GT(L.player().position().x, 5) << "it ran";
    EXPECT_NEAR(hud(L).slide->value, cam.position().x / end, 1e-6);
}

TEST(Settings, TogglesPersistAndTheOnButtonsShowThemAtTheNextStart) {
    {
        Level L;
        L.frames(2);
        EXPECT_TRUE(shown(L, "HUD/Preferenceg/buttonsonon"));
        EXPECT_TRUE(shown(L, "HUD/Preferenceg/buttonvibrationon"));
        hud(L).sonoffon();
        EXPECT_FALSE(shown(L, "HUD/Preferenceg/buttonsonon"));
        EXPECT_EQ(L.e().prefs().getInt(state::keys::sononoff), 1);
        hud(L).sonoffon();
        EXPECT_TRUE(shown(L, "HUD/Preferenceg/buttonsonon"));
        EXPECT_EQ(L.e().prefs().getInt(state::keys::sononoff), 0);
    }
    {
        Level L(1, {{"sononoff", 1}, {"vibreuronoff", 1}});
        L.frames(2);
        EXPECT_FALSE(shown(L, "HUD/Preferenceg/buttonsonon"));
        EXPECT_FALSE(shown(L, "HUD/Preferenceg/buttonvibrationon"));
        // The off-button beneath takes the tap and turns it back on.
        const bs::Rect r = L.e().ui().rectOf(*L.e().findByPath("HUD/Preferenceg/vibrationonoff"));
        L.e().input().down({r.x + r.w / 2, r.y + r.h / 2});
        L.frames(1);
        L.e().input().up({r.x + r.w / 2, r.y + r.h / 2});
        L.frames(1);
        EXPECT_TRUE(shown(L, "HUD/Preferenceg/buttonvibrationon"));
        EXPECT_EQ(L.e().prefs().getInt(state::keys::vibreuronoff), 0);
    }
    Level other(1, {{"sononoff", 7}});
    other.frames(2);
    hud(other).sonoffon();
    EXPECT_EQ(other.e().prefs().getInt(state::keys::sononoff), 7) << "only 0 and 1 toggle";
}

TEST(Settings, RatingOpensTheStorePageAndStopsThePrompt) {
    Level L;
    L.frames(2);
    hud(L).showratepanel();
    EXPECT_TRUE(shown(L, "HUD/ratepanel"));
    hud(L).hideratepanel();
    EXPECT_FALSE(shown(L, "HUD/ratepanel"));
    EXPECT_EQ(L.e().prefs().getInt(state::keys::Rate), 0);
    hud(L).showratepanel();
    hud(L).rategame();
    EXPECT_FALSE(shown(L, "HUD/ratepanel"));
    EXPECT_EQ(L.e().prefs().getInt(state::keys::Rate), 10);
    ASSERT_EQ(L.e().events().urls.size(), 1u);
    EXPECT_EQ(L.e().events().urls[0].url, state::storePageUrl());
}
