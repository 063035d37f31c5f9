#include <gtest/gtest.h>

#include <functional>

#include "level/FinishLine.h"
#include "level/SawHazard.h"
#include "level/ScoreGate.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;
namespace keys = state::keys;

// A running score label that is no number stops only the HUD operation that
// parses it: the trigger that called it does the rest of its work, the game
// goes on and nothing stored is lost.
TEST(BadScoreText, StopsOnlyTheOperationThatParsesIt) {
    struct Case {
        const char* what;
        std::function<void(LevelScene&)> act;
        std::function<void(LevelScene&)> check;
    };
    float passedAt = 0;
    const Case cases[] = {
        {"a score gate",
         [&](LevelScene& L) {
             passedAt = L.player().position().x;
             L.at("Terrain/ScoreGate_0").require<ScoreGate>().onTriggerEnter(L.player());
         },
         [&](LevelScene& L) {
             EXPECT_FALSE(L.has("Terrain/ScoreGate_0"));
             EXPECT_FLOAT_EQ(L.e().prefs().getFloat(keys::Positiondux), passedAt);
             EXPECT_EQ(L.pref(keys::Score), 30);
         }},
        {"the finish", [](LevelScene& L) { L.at("Terrain/Finish_0").require<FinishLine>().onTriggerEnter(L.player()); },
         [](LevelScene& L) {
             EXPECT_TRUE(L.shown("Canvas/NextLevel"));
             EXPECT_EQ(L.pref(keys::currentscene0), 2);
             EXPECT_EQ(L.pref(keys::Jetons), 100);
             EXPECT_EQ(L.text("Canvas/coins/jetons"), "100");
             EXPECT_EQ(L.text("Canvas/NextLevel/message"), FinishLine::kCompletedMessage);
             EXPECT_EQ(L.pref(keys::Rate), 1);
             EXPECT_EQ(L.pref(keys::Rewarded), 1);
             EXPECT_EQ(L.pref(keys::Score), 30);
         }},
        {"a death",
         [](LevelScene& L) {
             L.at("Hazards/Saw_0").require<SawHazard>().onTriggerEnter(L.player());
             L.runUntil([&] { return L.e().time().timeScale == 0; }, 120);
         },
         [](LevelScene& L) {
             EXPECT_TRUE(L.shown("Canvas/Gameoverpannel"));
             EXPECT_EQ(L.e().time().timeScale, 0) << "the game still freezes behind the panel";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureLevel L({{std::string(keys::Score), 30}, {std::string(keys::BestScore), 50}});
        L.startRun();
        L.frames(5);
        L.at("Canvas/scorepannel/Scoretomporaire").require<bs::Label>().setText("12a");
        testing::internal::CaptureStderr();
        L.e().guard("test", nullptr, [&] { c.act(L); });  // as at a hook's boundary
        L.frames(3);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("'12a'"), std::string::npos) << err;
        c.check(L);
        EXPECT_EQ(L.pref(keys::BestScore), 50);
        EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "12a");
    }
}
