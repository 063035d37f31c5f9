// The level map of the start scene: opened from a level (LEVELS, HOME), one
// button per level of the build list, open up to where the player got, each
// loading its level through the loading screen and its "tap to start".
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "frontend/FrontendAssets.h"
#include "state/LevelProgress.h"
#include "state/PrefKeys.h"
#include "support/DumpObjects.h"
#include "support/LevelScene.h"
#include "support/RunApp.h"
#include "support/TempDir.h"
#include "ui/Image.h"

using namespace testing_support;
using namespace frontend_test;
using Json = nlohmann::json;
namespace keys = state::keys;

namespace {
int levelsInBuildList() {
    std::ifstream in(ASSETS_DIR "/build.json");
    return int(Json::parse(in).at("scenes").size()) - 1;
}
bool shown(bs::Engine& e, const std::string& path) {
    bs::GameObject* o = e.findByPath(path);
    return o && o->shown();
}
}  // namespace

// The whole way, through the real binary and the game's own scenes.
TEST(LevelMap, LevelsThenLevelTwoLoadsItThroughTheLoadingScreenAndATap) {
    TempDir d;
    std::ofstream(d / "go.txt") << "21 click levelmap\n30 dump " << (d / "map.json") << "\n31 click level2\n"
                                << "60 dump " << (d / "prompt.json") << "\n61 tap\n";
    std::ofstream(d / "locked.txt") << "21 click levelmap\n31 click level5\n";
    const std::vector<std::string> common = {"--headless",     "--data", d / "data", "--scene",   "1",
                                             "--frames",       "90",     "--set",    "Privacy=1", "--set",
                                             "currentscene0=3"};
    auto run = [&](const char* script, const char* dump) {
        std::vector<std::string> a = common;
        a.insert(a.end(), {"--script", d / script, "--dump", d / dump});
        return runApp(a);
    };

    AppResult r = run("go.txt", "end.json");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json map = Json::parse(readFile(d / "map.json"));
    EXPECT_EQ(map["scene"]["index"], 0);
    ASSERT_NE(dumpObject(map, "LevelMap"), nullptr);
    EXPECT_EQ((*dumpObject(map, "LevelMap"))["active"], true);
    EXPECT_EQ(map["prefs"]["OpenLevelMap"], 0) << "taken by the start scene";
    const int n = levelsInBuildList();
    for (int level = 1; level <= n + 1; ++level) {
        const Json* b = dumpObject(map, "level" + std::to_string(level));
        if (level > n) {
            EXPECT_EQ(b, nullptr) << "no button past the build list";
            continue;
        }
        ASSERT_NE(b, nullptr) << level;
        EXPECT_EQ((*b)["interactable"], level <= 3) << "level " << level;
        EXPECT_EQ((*b)["behaviours"]["Loader"]["_progress"], 0) << "no load before a click";
    }
    const Json prompt = Json::parse(readFile(d / "prompt.json"));
    EXPECT_EQ(prompt["scene"]["index"], 0) << "waiting for the tap";
    EXPECT_EQ((*dumpObject(prompt, "MapLoading"))["active"], true);
    bool asks = false;
    for (const Json& o : prompt["objects"]) asks = asks || o.value("text", "") == "Click anywhere to start.";
    EXPECT_TRUE(asks);
    const Json end = Json::parse(readFile(d / "end.json"));
    EXPECT_EQ(end["scene"]["index"], 2);
    EXPECT_EQ(end["prefs"]["currentscene0"], 3) << "a replay leaves the level to resume alone";

    r = run("locked.txt", "locked.json");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json locked = Json::parse(readFile(d / "locked.json"));
    EXPECT_EQ(locked["scene"]["index"], 0);
    EXPECT_EQ((*dumpObject(locked, "level5"))["interactable"], false);
    EXPECT_EQ((*dumpObject(locked, "MapLoading"))["active"], false) << "a locked level loads nothing";
}

TEST(LevelMap, ButtonsShowTheStoreLocksAndStarsAndNothingLoadsBehindTheMap) {
    const bs::Color gold{1, 1, 1, 1};  // the star sprite as drawn
    struct Case {
        const char* what;
        int resume, stars1, stars2;
        bool open[3];
        int gold[3];
    };
    const Case cases[] = {
        {"fresh store", 0, 0, 0, {true, false, false}, {0, 0, 0}},
        {"level 2 to resume, level 1 with 3 stars", 2, 3, 0, {true, true, false}, {3, 0, 0}},
        {"level 1 replayed after level 2 was finished", 2, 2, 1, {true, true, true}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendAssets a;
        auto e = startAt(a, 0);
        e->prefs().setInt(keys::Privacy, 1);
        if (c.resume) e->prefs().setInt(keys::currentscene0, c.resume);
        if (c.stars1) e->prefs().setInt(keys::Stars(1), c.stars1);
        if (c.stars2) e->prefs().setInt(keys::Stars(2), c.stars2);
        state::requestLevelMap(e->prefs());
        e->frame(kDt);
        ASSERT_TRUE(shown(*e, "Canvas/LevelMap"));
        EXPECT_FALSE(e->findByPath("Canvas/LevelMap/window/grid/level4")) << "three levels in this build list";
        for (int i = 0; i < 3; ++i) {
            const std::string b = "Canvas/LevelMap/window/grid/level" + std::to_string(i + 1);
            ASSERT_TRUE(shown(*e, b)) << b;
            EXPECT_EQ(e->findByPath(b)->require<bs::Button>().interactable, c.open[i]) << b;
            EXPECT_EQ(shown(*e, b + "/lock"), !c.open[i]) << b;
            EXPECT_EQ(shown(*e, b + "/stars"), c.open[i]) << b;
            EXPECT_EQ(e->findByPath(b + "/label")->require<bs::Label>().text, std::to_string(i + 1));
            int golden = 0;
            for (const char* s : {"/stars/star1", "/stars/star2", "/stars/star3"})
                golden += e->findByPath(b + s)->require<bs::Image>().color == gold;
            EXPECT_EQ(golden, c.gold[i]) << b;
        }
        for (int f = 0; f < 200; ++f) e->frame(kDt);
        EXPECT_EQ(e->scenes().currentIndex(), 0) << "the saved level is not resumed behind the map";
        EXPECT_EQ(labelText(*e, "Canvas/Loading/Label"), "");
    }
}

TEST(LevelMap, ARequestMeetingThePrivacyGateIsDroppedAndALaterLaunchResumes) {
    FrontendAssets a;
    auto e = startAt(a, 0);
    state::requestLevelMap(e->prefs());
    e->frame(kDt);
    EXPECT_TRUE(shown(*e, "Canvas/PrivacyPanel"));
    EXPECT_FALSE(shown(*e, "Canvas/LevelMap"));
    EXPECT_EQ(e->prefs().getInt(keys::OpenLevelMap), 0);
    tap(*e, "Canvas/PrivacyPanel/Window/acceptprivacy");
    for (int f = 0; f < 200 && e->scenes().currentIndex() == 0; ++f) e->frame(kDt);
    EXPECT_EQ(e->scenes().currentIndex(), 1) << "accepting resumes the saved level as always";
}

// HOME on the pause panel of a real level: the start scene with the map open.
TEST(LevelMap, HomeOnThePausePanelOpensTheMap) {
    Level L(1, {{std::string(keys::Privacy), 1}});
    L.frames(2);
    L.startRun();
    L.frames(20);
    L.hud().pausegame();
    const bs::Rect r = L.e().ui().rectOf(L.at("HUD/pausepanel/window/pausehome"));
    tapAt(L.e(), {r.x + r.w / 2, r.y + r.h / 2});
    L.frames(2);
    ASSERT_EQ(L.e().scenes().currentIndex(), 0);
    EXPECT_TRUE(shown(L.e(), "Canvas/LevelMap"));
    EXPECT_EQ(L.e().time().timeScale, 1);
    L.frames(200);
    EXPECT_EQ(L.e().scenes().currentIndex(), 0);
}

// The level end stores the stars with the level to resume, keeping the best.
TEST(LevelMap, TheLevelEndStoresTheStarsOfTheAttempt) {
    Level L(2);
    L.frames(2);
    struct Step {
        int continuesLeft, stored;
    };
    for (const Step st : {Step{1, 2}, Step{0, 2}, Step{2, 3}}) {
        L.e().prefs().setInt(keys::Continuegame, st.continuesLeft);
        L.hud().shownextlevelpanel();
        EXPECT_EQ(L.pref(keys::Stars(2)), st.stored) << st.continuesLeft << " continues left";
        EXPECT_EQ(L.pref(keys::currentscene0), 3);
    }
    EXPECT_EQ(L.pref(keys::Stars(1)), 0);
}
