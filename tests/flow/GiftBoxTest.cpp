#include <gtest/gtest.h>

#include "flow/GiftBox.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "ui/Label.h"

using namespace testing_support;

TEST(GiftBox, DrawsAreRoundedDownToFives) {
    for (auto [draw, coins] :
         std::vector<std::pair<int, int>>{{10, 10}, {14, 10}, {27, 25}, {45, 45}, {49, 45}, {50, 50}})
        EXPECT_EQ(Hud::rewardForDraw(draw), coins) << draw;
}

TEST(GiftBox, TheAnimationCountsUpCreditsAtTheEndAndCannotBeInterrupted) {
    Level L(1, {{"Jetons", 40}});
    L.frames(2);
    Hud& hud = L.e().requireWithTag(tags::CanavasM()).require<Hud>();
    bs::GameObject& panel = *hud.rewadedpnel;
    panel.setActive(true);
    GiftBox& r = panel.require<GiftBox>();
    r.Reward(25);
    EXPECT_TRUE(r.isRewarding);
    r.Reward(50);  // dropped
    std::vector<std::string> counted;
    int creditedAtFrame = -1;
    for (int f = 0; f < 400 && r.isRewarding; ++f) {
        r.Close();
        ASSERT_TRUE(panel.activeSelf()) << "Close does nothing during the animation";
        ASSERT_FALSE(r.closeButton->activeSelf()) << "and CLOSE is not shown while it does nothing";
        L.frames(1);
        const std::string& t = r.rewardText->text;
        if (counted.empty() || counted.back() != t) counted.push_back(t);
        if (creditedAtFrame < 0 && L.e().prefs().getInt(state::keys::Jetons) != 40) creditedAtFrame = f;
    }
    EXPECT_FALSE(r.isRewarding);
    EXPECT_EQ(L.e().prefs().getInt(state::keys::Jetons), 65) << "only the first reward";
    EXPECT_EQ(r.rewardText->text, "25");
    EXPECT_EQ(counted.back(), "25");
    EXPECT_GT(creditedAtFrame, 60 * 2) << "coins come after the shake, swell and count";
    EXPECT_EQ(L.e().findByPath("HUD/Paneljeton/jetonspaneljetons")->require<bs::Label>().text, "65");
    EXPECT_TRUE(r.congratsText->shown() && r.sunburst->shown());
    EXPECT_FALSE(r.animatedGiftBox->shown());
    EXPECT_TRUE(r.closeButton->shown()) << "paid out: CLOSE is there to press";
    r.Close();
    EXPECT_FALSE(panel.activeSelf());
}
