#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "autoplay/Bot.h"
#include "autoplay/Course.h"
#include "flow/Hud.h"
#include "physics/BoxCollider.h"
#include "scene/Scenes.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;

namespace {
nlohmann::json readJson(const std::string& file) { return nlohmann::json::parse(readFile(file)); }

}  // namespace

TEST(Autoplay, ReadsEachObjectKindFromTheTableAndAnUnknownSolidAsTerrain) {
    FixtureLevel L;
    bs::GameObject& odd = L.e().createObject("Crate");
    odd.setPosition({3, 5, 0});
    odd.add<bs::BoxCollider>();
    const autoplay::Course c = autoplay::Course::read(L.e());
    auto kindOf = [&](const std::string& prefix) {
        for (const auto& f : c.features())
            if (f.name.find(prefix) != std::string::npos) return f.kind;
        return autoplay::Kind::Ignore;
    };
    EXPECT_EQ(kindOf("Spikes"), autoplay::Kind::HazardSparedByFire);
    EXPECT_EQ(kindOf("Saw"), autoplay::Kind::Hazard);
    EXPECT_EQ(kindOf("Lava"), autoplay::Kind::HazardBurnsBlocks);
    EXPECT_EQ(kindOf("Ground"), autoplay::Kind::Terrain);
    EXPECT_EQ(kindOf("Finish"), autoplay::Kind::Finish);
    EXPECT_EQ(kindOf("Crate"), autoplay::Kind::Terrain);
    for (const auto& f : c.features()) {
        EXPECT_EQ(f.name.find("Personnage"), std::string::npos)
            << "the character is not part of the course: " << f.name;
        EXPECT_EQ(f.name.find("ScoreGate"), std::string::npos) << "gates are nothing to plan around";
    }
}

// A run of level 1 recorded and replayed: by the bot (which is on level 2 by
// then), and by a player's script (still on the next-level panel); the replay
// of the recording ends in the same dump. levelcheck --play checks the same
// at the frame the panel opens.
TEST(Autoplay, ARecordedRunReplaysToTheSameFinalDump) {
    struct Case {
        const char* what;
        std::vector<std::string> input;
    };
    const Case cases[] = {
        {"the bot", {"--autoplay"}},
        {"a player's script", {"--script", FIXTURES_DIR "/replays/level1.txt"}},
    };
    for (const Case& c : cases) {
        TempDir t;
        std::vector<std::string> played{"--headless",  "--data",   t / "a",          "--scene",
                                        "1",           "--frames", "2600",           "--record",
                                        t / "run.txt", "--dump",   t / "played.json"};
        played.insert(played.end(), c.input.begin(), c.input.end());
        const AppResult a = runApp(played);
        ASSERT_EQ(a.status, 0) << c.what << a.err;
        const AppResult b = runApp({"--headless", "--data", t / "b", "--scene", "1", "--frames", "2600", "--script",
                                    t / "run.txt", "--dump", t / "replayed.json"});
        ASSERT_EQ(b.status, 0) << c.what << b.err;
        const nlohmann::json played_ = readJson(t / "played.json"), replayed = readJson(t / "replayed.json");
        EXPECT_EQ(played_["prefs"]["currentscene0"], 2) << c.what << ": level 1 was finished";
        for (const char* key : {"Jetons", "BestScore", "currentscene0"})
            EXPECT_EQ(played_["prefs"][key], replayed["prefs"][key]) << c.what << " " << key;
        EXPECT_EQ(played_, replayed) << c.what;
    }
}

TEST(Autoplay, ARecordingThatCannotBeWrittenOrWouldOverwriteItsScriptIsOneClearError) {
    TempDir t;
    const AppResult r = runApp(
        {"--headless", "--data", t / "d", "--scene", "1", "--autoplay", "--record", t / "no/such/folder/run.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("run.txt: cannot be written"), std::string::npos) << r.err;

    const std::string script = t / "mine.txt";
    const std::string text = "# my replay\n2 tap\n";
    std::ofstream(script) << text;
    const AppResult same = runApp({"--headless", "--data", t / "d", "--scene", "1", "--frames", "5", "--script", script,
                                   "--record", t / "./mine.txt"});
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(lineCount(same.err), 1u) << same.err;
    EXPECT_NE(same.err.find("is the --script being played"), std::string::npos) << same.err;
    EXPECT_EQ(readFile(script), text) << "the script is kept";
}

// From a fresh store through the start scene, every level and round to
// level 1 again (a gift box every third level, the rate prompt every fifth): the bot
// clicks PLAY, NEXT, the gift box's close and the rate prompt's "not now".
TEST(Autoplay, PlaysThroughTheLevelsDismissingEveryPanelOnTheWay) {
    auto e = makeEngine(ASSETS_DIR);
    e->scenes().readBuildList();
    e->scenes().loadNow(0);
    autoplay::Bot bot({});
    std::vector<int> levels;
    std::vector<int> giftAt, rateAt;
    int completed = 0;
    bool wasPanel = false, wasGift = false, wasRate = false;
    const int last = lastLevel();
    for (int k = 1; k <= 60 * 60 * (last + 1) && completed < last + 1; ++k) {
        bot.beforeFrame(*e, k);
        e->frame(1.0 / 60);
        if (levels.empty() || levels.back() != e->scenes().currentIndex()) levels.push_back(e->scenes().currentIndex());
        bs::GameObject* hud = e->findWithTag(tags::CanavasM());
        if (!hud) continue;
        const Hud& cm = hud->require<Hud>();
        const bool panel = cm.NextLevel->shown(), gift = cm.rewadedpnel->shown(), rate = cm.ratepanel->shown();
        if (panel && !wasPanel) ++completed;
        if (gift && !wasGift) giftAt.push_back(completed);
        if (rate && !wasRate) rateAt.push_back(completed);
        ASSERT_FALSE(PlayerCharacter::find() && PlayerCharacter::find()->isDying())
            << "died in level " << levels.back();
        wasPanel = panel, wasGift = gift, wasRate = rate;
    }
    // Every level in order, back to level 1 through the start scene, and on.
    std::vector<int> expected{0};
    for (int n = 1; n <= last; ++n) expected.push_back(n);
    expected.insert(expected.end(), {0, 1});
    EXPECT_EQ(completed, last + 1);
    EXPECT_EQ(levels, expected);
    // Twelve levels and level 1 again: the gift box after the 3rd, 6th, 9th
    // and 12th completed level, the rate prompt after the 5th and 10th.
    ASSERT_EQ(last, 12) << "the counts below are those of a twelve-level set";
    EXPECT_EQ(giftAt, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(rateAt, (std::vector<int>{5, 10}));
}

// Fire mode lifts the speed cap, lets spikes spare the character and blocks
// break on platforms: the bot plays on through it, whenever it starts.
TEST(Autoplay, FinishesALevelWithFireModeStartedOnTheWay) {
    for (int index : {1, 2, 3}) {
        for (int fireAt : {250, 550, 850, 1150}) {
            Level L(index);
            autoplay::Bot::Options o;
            o.leaveLevels = false;
            autoplay::Bot bot(o);
            bool fired = false, died = false;
            int k = 1;
            for (; k <= 60 * 60 && !L.hud().NextLevel->shown(); ++k) {
                // Three pickups' worth: the controller starts fire mode at its next frame.
                if (k == fireAt) L.e().prefs().setInt(state::keys::FIRE, 3);
                bot.beforeFrame(L.e(), k);
                L.e().frame(1.0 / 60);
                fired = fired || L.ctl().isFiring();
                died = died || L.ctl().isDying();
            }
            EXPECT_TRUE(fired) << "level " << index << ", fire at frame " << fireAt;
            EXPECT_FALSE(died) << "level " << index << ", fire at frame " << fireAt;
            EXPECT_TRUE(L.hud().NextLevel->shown()) << "level " << index << ", fire at frame " << fireAt;
        }
    }
}

// The bot held back from the spikes on purpose dies on them, continues from
// the last gate as a player would (continue, then the tap to run on) and
// still finishes the level.
TEST(Autoplay, ContinuesAfterADeathAndFinishesTheLevel) {
    autoplay::Bot::Options o;
    o.leaveLevels = false;
    auto play = [&](autoplay::Bot& bot, Level& L) {
        int deaths = 0;
        bool wasDying = false;
        for (int k = 1; k <= 60 * 60 && !L.hud().NextLevel->shown(); ++k) {
            bot.beforeFrame(L.e(), k);
            L.e().frame(1.0 / 60);
            deaths += L.ctl().isDying() && !wasDying;
            wasDying = L.ctl().isDying();
        }
        return deaths;
    };
    // The press the bot makes for the first spikes of level 2 ...
    autoplay::CriticalTap spikes{-1, 0, 0};
    {
        Level L(2);
        autoplay::Bot bot(o);
        ASSERT_EQ(play(bot, L), 0);
        for (const auto& c : bot.criticalTaps())
            if (bot.course()->features()[size_t(c.feature)].kind == autoplay::Kind::HazardSparedByFire) {
                spikes = c;
                break;
            }
        ASSERT_GE(spikes.feature, 0);
    }
    // ... held back far too long.
    Level L(2);
    autoplay::Bot bot(o);
    bot.setShift({.feature = spikes.feature, .frame = spikes.frame + 40, .waitFrom = spikes.frame});
    EXPECT_EQ(play(bot, L), 1);
    EXPECT_EQ(L.pref(state::keys::Continuegame), 1) << "one continue spent";
    EXPECT_TRUE(L.hud().NextLevel->shown());
}

// A trap's obstacle is planned for where it will slide to as well: level 2's
// sliding wall (terrain) and drop saw (a saw) each have a second box at
// their target.
TEST(Autoplay, PlansForWhereASlidingTrapPutsItsObstacle) {
    Level L(2);
    const autoplay::Course c = autoplay::Course::read(L.e());
    int wallGhosts = 0, sawGhosts = 0;
    for (const auto& f : c.features()) {
        if (!f.ghost) continue;
        const auto real = std::find_if(c.features().begin(), c.features().end(),
                                       [&](const autoplay::Feature& g) { return !g.ghost && g.object == f.object; });
        ASSERT_NE(real, c.features().end());
        EXPECT_TRUE(real->moves) << real->name;
        EXPECT_EQ(real->kind, f.kind);
        if (f.kind == autoplay::Kind::Terrain) {
            ++wallGhosts;
            EXPECT_NEAR(f.box.y0, real->box.y0 - 1, 0.01) << "target=0,-2: two cells down";
        } else if (f.kind == autoplay::Kind::Hazard) {
            ++sawGhosts;
            EXPECT_NEAR(f.box.y0, real->box.y0 - 1.5f, 0.01) << "target=0,-3: three cells down";
        }
    }
    EXPECT_GE(wallGhosts, 1);
    EXPECT_GE(sawGhosts, 1);
}
