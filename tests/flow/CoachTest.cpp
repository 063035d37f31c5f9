// The first-play tips on level 1: what a new player is shown, that a
// returning player sees none of it, and that the slowed first wall always
// lets a press through.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Script.h"
#include "autoplay/Bot.h"
#include "flow/Coach.h"
#include "physics/BoxCollider.h"
#include "state/Onboarding.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "support/RunApp.h"
#include "support/TempDir.h"
#include "ui/UiRect.h"

using namespace testing_support;
namespace keys = state::keys;

namespace {
const PrefInts kFresh = {{std::string(keys::Onboarding), 0}};
const PrefInts kReturning = {{std::string(keys::Onboarding), state::kAllTips}};

// The first wall of level 1 (the map's first "##" on the ground row).
float firstWallFace(Level& L) {
    float face = 1e9f;
    for (bs::GameObject* o : L.e().sceneObjects())
        if (o->name().rfind("Wall_", 0) == 0)
            face = std::min(face, o->position().x - o->require<bs::BoxCollider>().size().x / 2);
    return face;
}

// What a script shows on level 1, frame by frame.
struct Seen {
    bool startLine = false;  // the start panel's "Tap and hold" line, before PLAY
    bool hint = false, gateTip = false, fireTip = false, hand = false;
    float hintHandMin = 1e9f, hintHandMax = 0;  // the overlay's hand, while shown
    float lowestScale = 1;
    int frozenFrames = 0;
    bool gameOver = false;
};

bs::GameObject* hintShown(Level& L) {
    for (bs::GameObject* o : L.at("HUD/coach").children())
        if (o->name() == "taphint" && o->shown()) return o;
    return nullptr;
}

Seen watch(Level& L, const std::string& script, int frames) {
    app::Script s = app::Script::parseText(script, "coach");
    Seen w;
    for (int k = 1; k <= frames; ++k) {
        s.applyInput(k, L.e());
        L.e().frame(1.0 / 60);
        if (L.shown("HUD/startpanel")) w.startLine = L.shown("HUD/startpanel/hint");
        if (bs::GameObject* hint = hintShown(L)) {
            w.hint = true;
            const float size = hint->findChild("finger")->require<bs::UiRect>().size.x;
            w.hintHandMin = std::min(w.hintHandMin, size);
            w.hintHandMax = std::max(w.hintHandMax, size);
        }
        if (L.shown("HUD/coach/tip")) {
            const std::string& t = L.text("HUD/coach/tip/tiptext");
            w.gateTip = w.gateTip || t.find("Checkpoint") != std::string::npos;
            w.fireTip = w.fireTip || t == "3 flames = FIRE MODE";
        }
        w.hand = w.hand || L.shown("HUD/coach/wallhand");
        const float scale = L.e().time().timeScale;
        if (!L.shown("HUD/Gameoverpannel")) w.lowestScale = std::min(w.lowestScale, scale);
        w.frozenFrames += L.shown("HUD/coach/wallhand") && scale == 0;
        w.gameOver = w.gameOver || L.shown("HUD/Gameoverpannel");
    }
    return w;
}
}  // namespace

TEST(Coach, AFreshStoreIsShownEveryTipAndAReturningOneNoneOfThemWithTheSameScript) {
    const std::string script = "21 click startgame\n";
    {
        Level fresh(1, kFresh);
        const Seen f = watch(fresh, script, 900);
        EXPECT_FALSE(f.startLine) << "the overlay after PLAY says it: not twice in a row";
        EXPECT_TRUE(f.hint) << "Tap and hold to stack, from PLAY";
        EXPECT_GT(f.hintHandMax, f.hintHandMin * 1.1f) << "the overlay's hand pulses";
        EXPECT_TRUE(f.gateTip);
        EXPECT_TRUE(f.fireTip);
        EXPECT_TRUE(f.hand);
        EXPECT_GT(f.frozenFrames, 100) << "time stands still at the wall until the player presses";
        EXPECT_FALSE(f.gameOver) << "nobody dies while being taught";
        EXPECT_EQ(fresh.text("HUD/coach/wallhand/label"), "TAP TO STACK!");
    }

    Level back(1, kReturning);
    const Seen r = watch(back, script, 900);
    EXPECT_TRUE(r.startLine) << "no overlay for a returning player: the start panel reminds";
    EXPECT_FALSE(r.hint);
    EXPECT_FALSE(r.gateTip);
    EXPECT_FALSE(r.fireTip);
    EXPECT_FALSE(r.hand);
    EXPECT_EQ(r.lowestScale, 1.f) << "no slow motion";
    EXPECT_TRUE(r.gameOver) << "the wall ends a run that never stacks, as before";
}

// A press at any moment of the coaching gets over the wall, and the run goes
// on at full speed; the wall is then learnt, and the next play of level 1
// (the same store) runs at full speed.
TEST(Coach, APressAnywhereInTheSlowedRunUpGetsOverTheWallAndTheRunGoesOn) {
    struct Case {
        const char* when;
        std::function<bool(Level&)> now;
    };
    const Case cases[] = {
        {"as it slows down", [](Level& L) { return L.hud().gameObject().require<Coach>().coaching; }},
        {"in slow motion", [](Level& L) { return L.e().time().timeScale <= 0.31f && L.e().time().timeScale > 0; }},
        {"once time stands still", [](Level& L) { return L.e().time().timeScale == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Level L(1, kFresh);
        L.frames(2);
        L.startRun();
        const float face = firstWallFace(L);
        ASSERT_TRUE(L.runUntil([&] { return c.now(L); }, 1200)) << "the coach never reached that point";
        for (int k = 0; k < 20 && L.e().time().timeScale == 0; ++k) L.frames(1);  // a still moment, then the tap
        const int blocks = L.ctl().i;
        L.e().input().down({960, 540});
        L.frames(1);
        L.e().input().up({960, 540});
        L.frames(1);
        EXPECT_EQ(L.ctl().i, blocks + 1) << "the press stacked";
        EXPECT_EQ(L.e().time().timeScale, 1.f);
        EXPECT_FALSE(L.shown("HUD/coach/wallhand"));
        ASSERT_TRUE(L.runUntil([&] { return L.player().position().x > face + 3; }, 240)) << "not over the wall";
        EXPECT_FALSE(L.ctl().isDying());
        EXPECT_TRUE(state::tipSeen(L.e().prefs(), state::Tip::Wall));
    }
}

// The pause panel over the still wall gives back the still time, not a
// running one, and the coach is still waiting behind it.
TEST(Coach, PausingAtTheStillWallResumesItStill) {
    Level L(1, kFresh);
    L.frames(2);
    L.startRun();
    ASSERT_TRUE(L.runUntil([&] { return L.e().time().timeScale == 0; }, 1200));
    L.hud().pausegame();
    L.frames(30);
    L.hud().resumegame();
    L.frames(30);
    EXPECT_EQ(L.e().time().timeScale, 0.f);
    EXPECT_TRUE(L.shown("HUD/coach/wallhand"));
    EXPECT_FALSE(L.ctl().stackingBlocked()) << "the resume gave stacking back";
    L.e().input().down({960, 540});
    L.frames(2);
    EXPECT_EQ(L.e().time().timeScale, 1.f);
}

// The bot, which presses where a player who knows the wall would, plays a
// fresh store's level 1 through the coaching to its panel.
TEST(Coach, TheBotFinishesLevelOneFromAFreshStoreThroughTheCoaching) {
    Level L(1, kFresh);
    autoplay::Bot::Options o;
    o.leaveLevels = false;
    autoplay::Bot bot(o);
    bool coached = false, died = false;
    for (int k = 1; k <= 60 * 70 && !L.hud().NextLevel->shown(); ++k) {
        bot.beforeFrame(L.e(), k);
        L.e().frame(1.0 / 60);
        coached = coached || L.hud().gameObject().require<Coach>().coaching;
        died = died || L.ctl().isDying();
    }
    EXPECT_TRUE(coached);
    EXPECT_FALSE(died);
    EXPECT_TRUE(L.hud().NextLevel->shown());
}

TEST(Coach, AStoreFromBeforeTheTipsWithProgressIsReturningAndTheSettingShowsThemAgain) {
    Level L(1, {{std::string(keys::Onboarding), 0}, {std::string(keys::currentscene0), 4}});
    L.frames(2);
    L.startRun();
    L.frames(2);
    EXPECT_FALSE(hintShown(L)) << "a player who reached level 4 knows how to stack";
    L.hud().Restart();
    L.frames(3);
    EXPECT_TRUE(L.shown("HUD/startpanel/hint"));
    app::Script tips = app::Script::parseText("1 click showtipsagain\n", "tips");
    for (int k = 1; k <= 3; ++k) {
        tips.applyInput(k, L.e());
        L.e().frame(1.0 / 60);
    }
    EXPECT_EQ(L.pref(keys::Onboarding), state::kTipsAgain);
    EXPECT_TRUE(L.shown("HUD/coach/tip")) << "the setting says it was heard";
    EXPECT_FALSE(L.shown("HUD/startpanel/hint")) << "the overlay will say it after PLAY";
    L.startRun();
    L.frames(2);
    EXPECT_TRUE(hintShown(L));
    EXPECT_TRUE(state::tipSeen(L.e().prefs(), state::Tip::StartHint));
    EXPECT_FALSE(state::tipSeen(L.e().prefs(), state::Tip::Wall));
}

// The game itself, one script, its dumps: a fresh store stands still at the
// first wall with the hand up and gets over it with the tap; a returning one
// runs into the wall and the game-over panel says why.
TEST(Coach, OneScriptsDumpsShowTheCoachOnAFreshStoreAndTheWallsCauseOnAReturningOne) {
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "fresh" : "returning");
        TempDir d;
        std::ofstream(d / "play.txt") << "21 click startgame\n700 dump " << (d / "at700.json") << "\n720 tap\n";
        std::vector<std::string> args = {"--headless",      "--data", (d / "data"), "--scene",        "1",
                                         "--frames",        "800",    "--script",   (d / "play.txt"), "--dump",
                                         (d / "at800.json")};
        if (!fresh) args.insert(args.end(), {"--set", "Onboarding=15"});
        const AppResult r = runApp(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto at700 = nlohmann::json::parse(readFile(d / "at700.json"));
        const auto at800 = nlohmann::json::parse(readFile(d / "at800.json"));
        const auto object = [](const nlohmann::json& dump, const std::string& name) {
            for (const auto& o : dump["objects"])
                if (o["name"] == name) return o;
            return nlohmann::json();
        };
        EXPECT_EQ(at700["timeScale"], 0.0) << "still at the wall, or frozen behind game over";
        EXPECT_EQ(object(at700, "wallhand")["active"], fresh);
        EXPECT_EQ(object(at700, "HUD")["behaviours"]["Coach"]["coaching"], fresh);
        EXPECT_EQ(object(at700, "Gameoverpannel")["active"], !fresh);
        EXPECT_EQ(object(at700, "deathcause")["text"], fresh ? "" : "Stuck! Stack before the wall");
        if (fresh) {
            EXPECT_GT(object(at800, "Personnage")["position"][0].get<double>(), 30.0) << "over the wall";
            EXPECT_EQ(at800["timeScale"], 1.0);
            EXPECT_EQ(at800["prefs"]["Onboarding"], state::kAllTips);
        }
    }
}
