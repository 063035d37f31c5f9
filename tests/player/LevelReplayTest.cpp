#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/Script.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "ui/Button.h"
#include "ui/Label.h"

using namespace testing_support;

namespace {

// Plays a level's replay from its start button until the next-level panel
// opens, checking every running second that the character moved on and never
// fell below the ground line.
struct ReplayRun {
    Level L;
    app::Script script;
    int frame = 0;
    // These flags stay set once step has seen the state, since a death or a spell of fire can be
    // over long before the panel opens and the checks run.
    bool died = false, sawGameOver = false, fired = false;
    std::string trace;

    ReplayRun(int index, const std::string& replay, const std::vector<std::pair<std::string, int>>& prefs = {})
        : L(index, prefs), script(app::Script::parse(replay)) {}

    bool shown(const char* path) {
        bs::GameObject* o = L.e().findByPath(path);
        return o && o->shown();
    }
    bool running() {
        return L.e().time().timeScale > 0 && !L.ctl().stackingBlocked() && !L.ctl().isDying() &&
               !shown("HUD/Gameoverpannel") && !shown("HUD/Startcontinue") && !shown("HUD/NextLevel");
    }
    void step() {
        ++frame;
        script.applyInput(frame, L.e());
        L.e().frame(1.0 / 60);
        died = died || L.ctl().isDying();
        fired = fired || L.ctl().isFiring();
        sawGameOver = sawGameOver || shown("HUD/Gameoverpannel");
    }
    // True once the next-level panel is shown.
    bool toPanel(int maxFrames = 3600) {
        float lastX = L.player().position().x;
        int runningFrames = 0;
        while (!shown("HUD/NextLevel") && frame < maxFrames) {
            const bool wasRunning = running();
            step();
            if (!wasRunning || !running()) {
                // A continue puts the character back at the last gate: measure from there.
                runningFrames = 0;
                lastX = L.player().position().x;
                continue;
            }
            const bs::Vec3 p = L.player().position();
            EXPECT_GT(p.y, -0.5f) << "fell at frame " << frame << trace;
            if (++runningFrames % 60 == 0) {
                char line[96];
                std::snprintf(line, sizeof line, "\n  frame %d: x %.2f y %.2f", frame, p.x, p.y);
                trace += line;
                EXPECT_GT(p.x - lastX, 2.5f) << "stuck near x = " << p.x << " at frame " << frame << trace;
                lastX = p.x;
            }
        }
        return shown("HUD/NextLevel");
    }
    int pref(std::string_view key) { return L.e().prefs().getInt(key); }
    int count(const char* prefix) {
        int n = 0;
        for (bs::GameObject* o : L.e().sceneObjects()) n += o->name().rfind(prefix, 0) == 0;
        return n;
    }
    int gates() { return count("ScoreGate_"); }
    std::string label(const char* path) { return L.e().findByPath(path)->require<bs::Label>().text; }
};

std::string replay(int level) { return FIXTURES_DIR "/replays/level" + std::to_string(level) + ".txt"; }

}  // namespace

class LevelReplay : public testing::TestWithParam<int> {};

TEST_P(LevelReplay, StacksOverEveryHazardToTheNextLevelPanel) {
    const int index = GetParam();
    ReplayRun r(index, replay(index));
    // Gates and obstacles are counted before the run, because obstacles burn away on the way and
    // the expected score needs their starting number.
    const int gates = r.gates();
    ASSERT_GE(gates, 2) << "every level has score gates";
    const int obstacles = r.count("Obstacle_");
    ASSERT_GE(obstacles, 3) << "every level has obstacles to burn through";
    ASSERT_GE(r.count("Balloon_"), 1);
    ASSERT_TRUE(r.toPanel()) << "no next-level panel by frame " << r.frame << r.trace;
    EXPECT_FALSE(r.died) << r.trace;
    EXPECT_FALSE(r.sawGameOver);
    EXPECT_EQ(r.pref(state::keys::currentscene0), index + 1);
    EXPECT_GE(r.pref(state::keys::Jetons), 100) << "the level's 100 coins (and one per block that reached the finish)";
    EXPECT_GT(r.L.ctl().i, 10) << "it stacked its way there";
    // These frames bypass step, so the counter and the flags stay as they were when the panel
    // opened.
    r.L.frames(60);
    EXPECT_TRUE(r.fired) << "three pickups on the way start fire mode";
    EXPECT_EQ(r.count("Obstacle_"), 0) << "fire mode burnt through every obstacle";
    // A gate gives 15 points and an obstacle 1, so 4 gates and 6 obstacles would read 66.
    EXPECT_EQ(r.label("HUD/NextLevel/window/Score1"), std::to_string(15 * gates + obstacles))
        << "every gate and every obstacle scored";
    EXPECT_LT(std::abs(r.L.body().velocity().x), 0.01f) << "the stop zone after the finish holds the character";
    // The next-level panel's button: on to the next level, or back to the first from the last.
    const bool last = index == lastLevel();
    EXPECT_EQ(r.shown("HUD/NextLevel/window/loadnextlevel"), !last);
    EXPECT_EQ(r.shown("HUD/NextLevel/window/loadfirstlevel"), last);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

TEST(LevelReplay, ADeathOnTheDroppedSawInFireModeThenAContinueStillFinishesTheLevel) {
    // Two continues are stored at the start, so the check below can tell one spent from all spent.
    ReplayRun r(2, FIXTURES_DIR "/replays/level2_continue.txt", {{std::string(state::keys::Continuegame), 2}});
    ASSERT_TRUE(r.toPanel()) << "no next-level panel by frame " << r.frame << r.trace;
    EXPECT_TRUE(r.died);
    EXPECT_TRUE(r.fired);
    EXPECT_TRUE(r.sawGameOver);
    EXPECT_EQ(r.pref(state::keys::Continuegame), 1) << "one continue spent";
    EXPECT_EQ(r.pref(state::keys::currentscene0), 3);
    EXPECT_GE(r.pref(state::keys::Jetons), 100);
}

// Level 2's replay, then NEXT from each panel: the HUD kept from level 2
// carries the run on to the last level, whose panel leads back to level 1.
TEST(LevelReplay, ArrivingAtTheLastLevelWithTheKeptHudItsPanelLeadsBackToLevelOne) {
    ReplayRun r(2, replay(2));
    ASSERT_TRUE(r.toPanel()) << r.trace;
    const auto click = [&](const char* button, int index) {
        // The level end's coins land before its buttons take a click.
        const auto& b = r.L.at(std::string("HUD/NextLevel/window/") + button).require<bs::Button>();
        if (!r.L.runUntil([&] { return b.interactable; }, 120)) return false;
        app::Script s = app::Script::parseText(std::string("1 click ") + button + "\n", button);
        for (int k = 1; k < 10 && r.L.e().scenes().currentIndex() != index; ++k) {
            s.applyInput(k, r.L.e());
            r.L.e().frame(1.0 / 60);
        }
        return r.L.e().scenes().currentIndex() == index;
    };
    const auto finish = [&] {
        r.L.e().findWithTag(tags::CanavasM())->require<Hud>().shownextlevelpanel();
        r.L.frames(1);
    };
    const int last = lastLevel();
    for (int next = 3; next <= last; ++next) {
        SCOPED_TRACE("on to level " + std::to_string(next));
        ASSERT_TRUE(r.shown("HUD/NextLevel/window/loadnextlevel"));
        ASSERT_TRUE(click("loadnextlevel", next));
        r.L.frames(5);  // the level's start-up
        int huds = 0;
        r.L.e().forEachWithTag(tags::CanavasM(), [&](bs::GameObject&) { ++huds; });
        EXPECT_EQ(huds, 1) << "the level's own HUD copy gave way to the kept one";
        finish();
        ASSERT_TRUE(r.shown("HUD/NextLevel"));
    }

    // The last one's panel has the way back to level 1 instead.
    EXPECT_FALSE(r.shown("HUD/NextLevel/window/loadnextlevel"));
    ASSERT_TRUE(r.shown("HUD/NextLevel/window/loadfirstlevel"));
    click("loadfirstlevel", 0);
    EXPECT_EQ(r.L.e().scenes().currentIndex(), 0) << "through the start scene";
    EXPECT_EQ(r.pref(state::keys::currentscene0), 1);
}

// A fast double tap on PLAY: the click's release and the next tap's press
// arrive in one frame. The run still starts and the second tap stacks.
TEST(LevelReplay, ReleaseAndPressInOneFrameOnPlayStartTheRun) {
    Level L(1);
    app::Script s = app::Script::parseText("10 click startgame\n11 tap\n", "double tap");
    for (int f = 1; f <= 20; ++f) {
        s.applyInput(f, L.e());
        L.e().frame(1.0 / 60);
    }
    EXPECT_FALSE(L.shown("HUD/startpanel"));
    EXPECT_FALSE(L.ctl().stackingBlocked());
    EXPECT_GT(L.body().velocity().x, 3.0f);
    int blocks = 0;
    L.e().forEachWithTag(tags::PlayerClone(), [&](bs::GameObject&) { ++blocks; });
    EXPECT_EQ(blocks, 1) << "the second tap stacks one block";
}
