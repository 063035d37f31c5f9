#include <gtest/gtest.h>

#include "shop/ShopButton.h"
#include "support/ShopScene.h"
#include "ui/Image.h"
#include "ui/UiRect.h"

using namespace testing_support;

namespace {
// The cards marked as the chosen item.
std::vector<int> marked(ShopScene& S) {
    std::vector<int> out;
    for (int n = 0; n < S.shop.items; ++n)
        if (S.has(S.selectPath(n) + "/chosen") && S.shown(S.selectPath(n) + "/chosen")) out.push_back(n);
    return out;
}
bs::Color priceColour(ShopScene& S, int item) { return S.at(S.buyPath(item) + "/price").require<bs::Image>().color; }
}  // namespace

TEST(ShopFeedback, TheChosenItemIsMarkedOnOpeningAndAfterEverySelect) {
    {
        ShopScene S(kCharacters, {{"P", 103}, {"AP31", 1}});
        EXPECT_EQ(marked(S), std::vector<int>{3});
        S.tap(S.selectPath(31));
        EXPECT_EQ(S.pref("P"), 131);
        EXPECT_EQ(marked(S), std::vector<int>{31});
        // Chosen elsewhere while the panel was closed: the mark follows on the next opening.
        S.hud().backtoprefrence();
        S.e().prefs().setInt("P", 104);
        S.openPanel();
        EXPECT_EQ(marked(S), std::vector<int>{4});
        EXPECT_EQ(S.at(S.window() + "/items").childCount(), 36u) << "the cards are built once";
    }
    for (const auto& [panel, value, item] :
         std::vector<std::tuple<const ShopPanel*, int, int>>{{&kPlatforms, 507, 7}, {&kFloors, 621, 21}}) {
        ShopScene S(*panel, {{panel->chosenKey, value}});
        EXPECT_EQ(marked(S), std::vector<int>{item}) << panel->panel;
    }
    ShopScene outside(kCharacters, {{"P", 177}});
    EXPECT_TRUE(marked(outside).empty()) << "an id outside the table marks nothing";
}

TEST(ShopFeedback, PricesOutOfReachAreGreyedARefusedBuyShakesABuyPlaysTheCoinSound) {
    const bs::Color white{1, 1, 1, 1}, greyed{0.6f, 0.6f, 0.6f, 1};
    {
        ShopScene S(kCharacters, {{"Jetons", 250}});
        bs::GameObject& price = S.at(S.buyPath(15) + "/price");
        EXPECT_EQ(priceColour(S, 15), greyed) << "300 with 250 in hand";
        S.tap(S.buyPath(15));  // 300: refused
        EXPECT_EQ(S.pref("Jetons"), 250);
        EXPECT_EQ(S.pref("AP15"), 0);
        EXPECT_NE(price.require<bs::UiRect>().position.x, 0.f) << "the price shakes";
        EXPECT_LT(price.require<bs::Image>().color.g, 1.f) << "and turns red";
        EXPECT_EQ(S.sounds("coin"), 0);
        S.frames(40);
        EXPECT_EQ(price.require<bs::UiRect>().position.x, 0.f) << "then settles";
        EXPECT_EQ(price.require<bs::Image>().color, greyed) << "greyed, out of reach";
        EXPECT_EQ(priceColour(S, 2), white);

        S.tap(S.buyPath(1));  // 200: bought
        EXPECT_EQ(S.pref("Jetons"), 50);
        EXPECT_EQ(S.sounds("coin"), 1);
        EXPECT_EQ(priceColour(S, 2), greyed) << "50 left: 200 is out of reach now";
        EXPECT_EQ(priceColour(S, 34), white) << "free";
    }
    ShopScene quiet(kCharacters, {{"Jetons", 250}, {"sononoff", 1}});
    quiet.tap(quiet.buyPath(1));
    EXPECT_EQ(quiet.pref("AP1"), 1);
    EXPECT_EQ(quiet.sounds("coin"), 0) << "sound off";
}

TEST(ShopFeedback, PricesShowTheTableInTheCoinCountersDigits) {
    ShopScene S(kCharacters);
    for (const auto& [item, text] : std::vector<std::pair<int, std::string>>{{1, "200"}, {17, "1000"}, {34, "FREE"}})
        EXPECT_EQ(S.text(S.buyPath(item) + "/price/label"), text) << item;
    EXPECT_FALSE(S.shown(S.buyPath(34) + "/price/icon")) << "a free item shows no coin";
}
