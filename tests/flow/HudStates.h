#pragma once
// The HUD states a player meets, each reached the way play reaches it, on the
// game's own levels: the start panel, a run, game over, the prompts, the pause
// panel and the level-complete panels.
#include <functional>
#include <string>
#include <vector>

#include "flow/Coach.h"
#include "flow/Hud.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

namespace hud_states {

using testing_support::Level;

inline bs::GameObject* named(Level& L, const std::string& prefix) {
    for (bs::GameObject* o : L.e().sceneObjects())
        if (o->name().rfind(prefix, 0) == 0) return o;
    return nullptr;
}

// Runs from just before the finish line into it.
inline void finish(Level& L) {
    L.startRun();
    const bs::Vec3 line = named(L, "Finish_")->position();
    L.player().setPosition({line.x - 1.5f, 0.5f, -1});
    EXPECT_TRUE(L.runUntil([&] { return L.shown("HUD/NextLevel"); }, 240)) << "never reached the next-level panel";
}

// Runs into the first wall and waits there until the run ends.
inline void gameOver(Level& L) {
    L.startRun();
    EXPECT_TRUE(L.runUntil([&] { return L.shown("HUD/Gameoverpannel"); }, 60 * 15)) << "never reached game over";
    L.frames(2);
}

struct State {
    std::string name;
    int level;
    testing_support::PrefInts prefs;
    std::function<void(Level&)> reach;
    std::vector<std::string> apart = {};  // pieces that must stay clear of each other
};

// What a run shows at once: the top row, the running score with both flashes
// beside it and the fire gauge.
inline const std::vector<std::string>& runPieces() {
    static const std::vector<std::string> p = {
        "HUD/lives",       "HUD/progress",   "HUD/progress/levelnumber",
        "HUD/pausebutton", "HUD/Paneljeton", "HUD/scorepannel/Scoretomporaire",
        "HUD/Panelscore",  "HUD/Panelfire",  "Personnage/GaugeCanvas/slide",
    };
    return p;
}

// A run 40 frames in with `fire` pickups counted, the fire flash and a gate's score up.
inline std::function<void(Level&)> running(int fire) {
    return [fire](Level& L) {
        L.startRun();
        L.frames(40);
        L.e().prefs().setInt(state::keys::FIRE, fire);
        L.hud().FirecounterOn();
        L.hud().addscore1();
        L.frames(2);
    };
}

inline const std::vector<State>& all() {
    static const std::vector<State> s = {
        {"start", 1, {}, [](Level&) {}},
        {"start-new", 1, {{std::string(state::keys::Onboarding), 0}}, [](Level&) {}},  // no line under PLAY
        {"heroes", 1, {}, [](Level& L) { L.hud().personnageselect(); }},
        {"blocks", 1, {}, [](Level& L) { L.hud().Plateformeselection(); }},
        {"fire", 1, {}, [](Level& L) { L.hud().Floorselection(); }},
        // The widest balances each coin label meets: nine digits on the HUD,
        // the widest exact count in a shop.
        {"rich",
         1,
         {{std::string(state::keys::Jetons), 123456789}},
         [](Level&) {},
         {"HUD/Paneljeton/icon", "HUD/Paneljeton/jetonspaneljetons"}},
        {"heroes-rich",
         1,
         {{std::string(state::keys::Jetons), 9999}},
         [](Level& L) { L.hud().personnageselect(); },
         {"HUD/Personnageselect/window/coins/icon", "HUD/Personnageselect/window/coins/label"}},
        {"run", 1, {}, running(1)},
        {"firemode", 1, {}, running(3), runPieces()},  // the third pickup starts fire mode
        {"gameover", 1, {}, gameOver},
        {"gameover-last",  // no continue left: RESTART alone
         1,
         {},
         [](Level& L) {
             L.e().prefs().setInt(state::keys::Continuegame, 0);
             gameOver(L);
         }},
        {"continue",
         1,
         {},
         [](Level& L) {
             gameOver(L);
             L.hud().continueGame();
             L.frames(2);
         }},
        // A new player's first run: the hint, then the first gate's line
        // (the fire line takes the same place), and the slowed first wall.
        {"firsttips",
         1,
         {{std::string(state::keys::Onboarding), 0}},
         [](Level& L) {
             L.startRun();
             L.frames(40);
             L.hud().addscore1();
             L.frames(2);
         },
         {"HUD/progress", "HUD/pausebutton", "HUD/scorepannel/Scoretomporaire", "HUD/Panelscore", "HUD/coach/tip"}},
        {"coachwall",
         1,
         {{std::string(state::keys::Onboarding), 0}},
         [](Level& L) {
             L.startRun();
             EXPECT_TRUE(L.runUntil([&] { return L.e().time().timeScale == 0; }, 60 * 20)) << "never stood still";
             // A line up with the hand, as the fire line can be.
             L.hud().gameObject().require<Coach>().showtipsagain();
             L.frames(2);
         },
         {"HUD/progress", "HUD/scorepannel/Scoretomporaire", "HUD/coach/tip", "HUD/coach/wallhand/label",
          "HUD/coach/wallhand/hand"}},
        {"pause",
         1,
         {},
         [](Level& L) {
             L.startRun();
             L.frames(30);
             L.hud().pausegame();
             L.frames(2);
         }},
        {"complete",
         1,
         {},
         [](Level& L) {
             finish(L);
             L.frames(10);
         }},
        // Past the finish the ground keeps the level's own look.
        {"complete-sand",
         3,
         {},
         [](Level& L) {
             finish(L);
             L.frames(10);
         }},
        {"complete-frost",
         5,
         {},
         [](Level& L) {
             finish(L);
             L.frames(10);
         }},
        {"gift-paying",  // the box still shaking: no CLOSE yet
         1,
         {{std::string(state::keys::Rewarded), 2}},
         [](Level& L) {
             finish(L);
             L.frames(60);
         }},
        {"gift",
         1,
         {{std::string(state::keys::Rewarded), 2}},
         [](Level& L) {
             finish(L);
             L.frames(60 * 5);  // the whole animation: the reward and the congratulation
         }},
        {"rate",
         1,
         {{std::string(state::keys::Rate), 4}},
         [](Level& L) {
             finish(L);
             L.frames(10);
         }},
        {"last",
         testing_support::lastLevel(),
         {},
         [](Level& L) {
             finish(L);
             L.frames(10);
         }},
    };
    return s;
}

}  // namespace hud_states
