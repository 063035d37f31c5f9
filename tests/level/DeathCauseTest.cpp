// Every way a run ends, played for real, and the line the game-over panel
// gives for it: each its own, each naming what ended the run.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "app/Script.h"
#include "level/StuckWatch.h"
#include "state/Onboarding.h"
#include "support/LevelScene.h"

using namespace testing_support;

namespace {
const PrefInts kReturning = {{std::string(state::keys::Onboarding), state::kAllTips}};

struct Case {
    const char* end;
    const char* says;  // a word the line must hold
    std::function<std::unique_ptr<LevelScene>()> play;
};

// The first object of a level whose name starts with `prefix`.
bs::GameObject& first(LevelScene& L, const std::string& prefix) {
    for (bs::GameObject* o : L.e().sceneObjects())
        if (o->name().rfind(prefix, 0) == 0) return *o;
    throw std::runtime_error("no " + prefix);
}

// The character put on the ground two units before a level's first hazard of
// a kind, running into it.
std::function<std::unique_ptr<LevelScene>()> intoHazard(int level, const char* prefix) {
    return [level, prefix] {
        auto L = std::make_unique<Level>(level, kReturning);
        L->frames(2);
        L->startRun();
        L->player().setPosition({first(*L, prefix).position().x - 2, L->player().position().y, -1});
        return std::unique_ptr<LevelScene>(std::move(L));
    };
}

// Level 2's first hanging saw: one block too early lifts the character into it.
std::unique_ptr<LevelScene> underHangingSaw() {
    auto L = std::make_unique<Level>(2, kReturning);
    L->frames(2);
    L->startRun();
    const bs::Vec3 saw = L->at("Terrain/HangingSaw_0/saw").position();
    L->player().setPosition({saw.x - 1.5f, L->player().position().y, -1});
    EXPECT_TRUE(L->runUntil([&] { return L->player().position().x > saw.x - 0.4f; }, 120));
    L->ctl().stackBlock();
    return L;
}

// Level 1 with a script: a finger never put down pins the character under the
// ceiling; no finger at all pins it at the first wall.
std::unique_ptr<LevelScene> scripted(const char* script) {
    auto L = std::make_unique<Level>(1, kReturning);
    app::Script s = app::Script::parseText(script, "death cause");
    for (int k = 1; k <= 3600 && !L->shown("HUD/Gameoverpannel"); ++k) {
        s.applyInput(k, L->e());
        L->e().frame(1.0 / 60);
    }
    return L;
}

std::unique_ptr<LevelScene> fallen() {
    auto L = std::make_unique<Level>(1, kReturning);
    L->frames(2);
    L->startRun();
    L->frames(2);
    const float floor = L->at("StuckWatch").require<StuckWatch>().lowestGround;
    L->player().setPosition({3, floor - 0.5f, -1});
    return L;
}
}  // namespace

TEST(DeathCause, EveryEndOfARunSaysOnTheGameOverPanelWhatEndedIt) {
    const Case cases[] = {
        {"spikes", "spikes", intoHazard(1, "Spikes_")},
        {"a saw", "saw", intoHazard(2, "Saw_")},
        {"lava", "lava", intoHazard(3, "Lava_")},
        {"a hanging saw", "hanging saw", underHangingSaw},
        {"stuck at a wall", "Stack before the wall", [] { return scripted("30 click startgame\n"); }},
        {"pinned under a ceiling", "ceiling", [] { return scripted("30 click startgame\n40 hold 5000\n"); }},
        {"a fall", "fell", fallen},
    };
    std::set<std::string> lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        std::unique_ptr<LevelScene> L = c.play();
        ASSERT_TRUE(L->runUntil([&] { return L->shown("HUD/Gameoverpannel"); }, 60 * 6)) << "no game over";
        const std::string line = L->text("HUD/Gameoverpannel/window/deathcause");
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_LE(line.size(), 36u) << "one short line: " << line;
        lines.insert(line);
    }
    EXPECT_EQ(lines.size(), std::size(cases)) << "each end has its own line";
}

TEST(DeathCause, AGameOverWithNoCauseGivenSaysSomethingAndACauseIsNotCarriedToTheNextEnd) {
    std::unique_ptr<LevelScene> L = intoHazard(1, "Spikes_")();
    ASSERT_TRUE(L->runUntil([&] { return L->shown("HUD/Gameoverpannel"); }, 300));
    EXPECT_NE(L->text("HUD/Gameoverpannel/window/deathcause").find("spikes"), std::string::npos);
    L->hud().GameOver();  // called again with nothing having ended the run
    EXPECT_EQ(L->text("HUD/Gameoverpannel/window/deathcause"), Hud::kNoDeathCause);
}
