#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "shop/ShopButton.h"
#include "shop/ShopTable.h"
#include "state/PrefKeys.h"
#include "support/ShopScene.h"
#include "ui/Label.h"

using namespace testing_support;

namespace {
std::string coinTexts(ShopScene& S) {
    return S.text("HUD/Paneljeton/jetonspaneljetons") + "," + S.text(S.window() + "/coins/label");
}
}  // namespace

TEST(Shop, FirstOpeningHidesTheFreeItemsAndLocksTheLastFloors) {
    struct Case {
        const ShopPanel& shop;
        const char* starterKey;
        const char* freeKey;
        std::set<int> hidden;
        std::set<int> locked;
    };
    for (const Case& c : {Case{kCharacters, "AP0", "AP4", {0, 4}, {}}, Case{kPlatforms, "APP0", "APP2", {0, 2}, {}},
                          Case{kFloors, "AF0", "AF3", {0, 3}, {21, 22, 23, 24, 25}}}) {
        ShopScene S(c.shop);
        SCOPED_TRACE(c.shop.panel);
        EXPECT_EQ(S.pref(c.starterKey), 1);
        for (int n = 0; n < c.shop.items; ++n) {
            EXPECT_EQ(S.buy(n).shown(), !c.hidden.count(n)) << "buy button " << n;
            EXPECT_EQ(S.buy(n).require<bs::Button>().interactable, !c.locked.count(n)) << "buy button " << n;
        }
        EXPECT_EQ(S.pref(c.freeKey), 0) << "the other free item's key is neither read nor written";
    }
    // Locked floors do not react to a tap, and 22 to 25 have no select button.
    ShopScene F(kFloors, {{"Jetons", 5000}});
    F.tap(F.buyPath(21));
    EXPECT_EQ(F.pref("Jetons"), 5000);
    EXPECT_TRUE(F.buy(21).shown());
    EXPECT_TRUE(F.has(F.selectPath(21)));
    for (int n = 22; n < 26; ++n) EXPECT_FALSE(F.has(F.selectPath(n))) << n;
}

TEST(Shop, ABuyTakesThePriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        const ShopPanel& shop;
        int item;
        int balance;
        const char* key;
        bool bought;
        int left;
    };
    for (const Case& c : {Case{kCharacters, 5, 200, "AP5", true, 0}, Case{kCharacters, 5, 199, "AP5", false, 199},
                          Case{kCharacters, 34, 0, "AP34", true, 0}, Case{kCharacters, 17, 1500, "AP17", true, 500},
                          Case{kPlatforms, 7, 300, "APP7", true, 0}, Case{kPlatforms, 7, 299, "APP7", false, 299},
                          Case{kFloors, 9, 150, "AF9", true, 0}, Case{kFloors, 9, 149, "AF9", false, 149}}) {
        ShopScene S(c.shop, {{"Jetons", c.balance}});
        SCOPED_TRACE(std::string(c.shop.panel) + " item " + std::to_string(c.item) + " with " +
                     std::to_string(c.balance));
        const bs::Rect at = S.e().ui().rectOf(S.buy(c.item));
        S.tapAt(at);
        EXPECT_EQ(S.pref("Jetons"), c.left);
        EXPECT_EQ(S.pref(c.key), c.bought ? 1 : 0);
        EXPECT_EQ(S.buy(c.item).shown(), !c.bought);
        EXPECT_EQ(coinTexts(S), std::to_string(c.left) + "," + std::to_string(c.left));
        // The same place now reaches the select button, or still the buy button.
        const int chosenBefore = S.pref(c.shop.chosenKey);
        S.tapAt(at);
        EXPECT_EQ(S.pref(c.shop.chosenKey), c.bought ? c.shop.base + c.item : chosenBefore);
        EXPECT_EQ(S.pref("Jetons"), c.left) << "a second tap takes nothing";
    }
}

TEST(Shop, ADragThatEndsOnAnotherCardBuysNothing) {
    ShopScene S(kCharacters, {{"Jetons", 1000}});
    const bs::Rect from = S.e().ui().rectOf(S.buy(5)), to = S.e().ui().rectOf(S.buy(6));
    S.e().input().down({from.x + from.w / 2, from.y + from.h / 2});
    S.frames(1);
    S.e().input().move({to.x + to.w / 2, to.y + to.h / 2});
    S.frames(1);
    S.e().input().up({to.x + to.w / 2, to.y + to.h / 2});
    S.frames(1);
    EXPECT_EQ(S.pref("Jetons"), 1000);
    EXPECT_EQ(S.pref("AP5"), 0);
    EXPECT_EQ(S.pref("AP6"), 0);
}

TEST(Shop, OnlyOneCountsAsOwned) {
    for (int stored : {2, -1, 100}) {
        ShopScene S(kCharacters, {{"AP7", stored}, {"APP7", 1}});
        EXPECT_TRUE(S.buy(7).shown()) << stored;
    }
    // Each shop reads its own keys only.
    ShopScene S(kPlatforms, {{"APP7", 1}, {"AP8", 1}});
    EXPECT_FALSE(S.buy(7).shown());
    EXPECT_TRUE(S.buy(8).shown());
}

TEST(Shop, SelectWritesTheChosenItemsNumbers) {
    {
        ShopScene C(kCharacters);
        C.select(17).require<CharacterShop>().select();
        EXPECT_EQ(C.pref("P"), 117);
        EXPECT_EQ(C.pref("PC"), 217);
    }
    {
        ShopScene P(kPlatforms);
        P.select(12).require<PlatformShop>().select();
        EXPECT_EQ(P.pref("Pl"), 512);
        EXPECT_EQ(P.pref("Plup"), 512);
        EXPECT_EQ(P.pref("Ob1"), 512);
        EXPECT_EQ(P.pref("P"), 100) << "the platform panel's P12 is not a character";
    }
    ShopScene F(kFloors);
    F.select(20).require<FloorShop>().select();
    EXPECT_EQ(F.pref("Obf"), 620);
    F.select(21).require<FloorShop>().select();
    EXPECT_EQ(F.pref("Obf"), 621);
}

TEST(Shop, BadStoredValuesAndForeignNamesNeverBreakTheBalance) {
    const int big = std::numeric_limits<int32_t>::max();
    {
        ShopScene S(kCharacters, {{"Jetons", -50}});
        for (int n : {34, 5}) S.buy(n).require<CharacterShop>().buy();
        EXPECT_EQ(S.pref("Jetons"), -50);
        EXPECT_EQ(S.pref("AP34"), 0);
        EXPECT_TRUE(S.buy(34).shown());
    }
    {
        ShopScene S(kCharacters, {{"Jetons", big}});
        S.buy(22).require<CharacterShop>().buy();
        EXPECT_EQ(S.pref("Jetons"), big - 1000);
        EXPECT_EQ(S.pref("AP22"), 1);
        // A second call on an owned item charges nothing.
        S.buy(22).require<CharacterShop>().buy();
        EXPECT_EQ(S.pref("Jetons"), big - 1000);
    }
    {
        // Names outside the tables, and the other kind of button, do nothing.
        ShopScene S(kCharacters, {{"Jetons", 5000}});
        const auto before = S.e().prefs().getInt("Jetons");
        for (const char* name : {"AP36", "AP05", "AP-1", "AP", "APx", "P36", "P05", "Q1", "", "AP99999999999"}) {
            bs::GameObject& o = S.e().createObject(name);
            o.add<bs::Button>();
            auto& b = o.add<CharacterShop>();
            b.startCheck();
            b.buy();
            b.select();
            EXPECT_TRUE(o.shown()) << name;
        }
        EXPECT_EQ(S.e().prefs().getInt("Jetons"), before);
        EXPECT_EQ(S.pref("P"), 100);
        S.select(5).require<CharacterShop>().buy();  // a select button does not buy
        EXPECT_EQ(S.pref("AP5"), 0);
        S.buy(5).require<CharacterShop>().select();  // a buy button does not select
        EXPECT_EQ(S.pref("P"), 100);
    }
    // The floor shop knows no select above 21 and no ownership of locked floors.
    ShopScene F(kFloors, {{"Jetons", 5000}});
    F.buy(23).require<FloorShop>().buy();
    EXPECT_EQ(F.pref("Jetons"), 5000);
    EXPECT_EQ(F.pref("AF23"), 0);
}

TEST(Shop, ACoinLabelThatIsMissingOrNotANumberSellsNothing) {
    ShopScene S(kCharacters, {{"Jetons", 500}});
    for (bs::GameObject* o : S.e().findAllWithTag(tags::Jetons())) o->require<bs::Label>().setText("lots");
    S.tap(S.buyPath(5));
    EXPECT_EQ(S.pref("Jetons"), 500);
    EXPECT_TRUE(S.buy(5).shown());
    for (bs::GameObject* o : S.e().findAllWithTag(tags::Jetons())) o->setTag(bs::Tag());
    S.tap(S.buyPath(5));
    EXPECT_EQ(S.pref("Jetons"), 500);
    EXPECT_EQ(S.pref("AP5"), 0);
}

TEST(ShopTable, ItemNumbersAreTheExactDecimalText) {
    struct Case {
        const char* name;
        int expected;
    };
    for (const Case& c : {Case{"AP0", 0}, Case{"AP35", 35}, Case{"AP36", -1}, Case{"AP007", -1}, Case{"AP+1", -1},
                          Case{"AP 1", -1}, Case{"ap1", -1}, Case{"AP", -1}, Case{"AP4294967297", -1}})
        EXPECT_EQ(shop::itemNumber(c.name, "AP", 36), c.expected) << c.name;
    EXPECT_EQ(shop::itemNumber("P21", "P", FloorShop::table().selectable), 21);
    EXPECT_EQ(shop::itemNumber("P22", "P", FloorShop::table().selectable), -1);
}
