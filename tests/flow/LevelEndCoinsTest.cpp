// At the level end the level's coins fly into a counter over the dimming and
// count up there; the panel's button takes no click until they have landed,
// and a tap on the panel lands them at once.
#include <gtest/gtest.h>

#include "flow/HudStates.h"
#include "flow/LevelEndCoins.h"
#include "state/PrefKeys.h"
#include "ui/Button.h"
#include "ui/Ui.h"

using namespace testing_support;

namespace {
constexpr const char* kCounter = "HUD/NextLevel/counter/label";
constexpr const char* kNext = "HUD/NextLevel/window/loadnextlevel";

bool nextTakesClicks(Level& L) { return L.at(kNext).require<bs::Button>().interactable; }
int flying(Level& L) {
    int n = 0;
    for (bs::GameObject* c : L.at("HUD/NextLevel/flight").children()) n += c->shown() ? 1 : 0;
    return n;
}
void tapAt(Level& L, bs::Vec2 p) {
    L.e().input().down(p);
    L.frames(1);
    L.e().input().up(p);
    L.frames(1);
}
bs::Vec2 centreOf(Level& L, const char* path) {
    const bs::Rect r = L.e().ui().rectOf(L.at(path));
    return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

TEST(LevelEndCoins, TheCoinsFlyInAndCountUpBeforeNextCanBePressed) {
    {
        Level L(1, {{std::string(state::keys::Jetons), 40}});
        L.frames(2);
        hud_states::finish(L);
        ASSERT_TRUE(L.shown(kCounter));
        EXPECT_EQ(L.text(kCounter), "40") << "the count starts from the balance before the level's coins";
        EXPECT_FALSE(nextTakesClicks(L));
        EXPECT_EQ(L.pref(state::keys::Jetons), 140) << "the coins are credited at once; only the showing waits";

        // NEXT pressed mid-flight does nothing.
        L.frames(30);
        EXPECT_GT(flying(L), 0);
        tapAt(L, centreOf(L, kNext));
        L.frames(3);
        EXPECT_EQ(L.e().scenes().currentIndex(), 1);
    }

    Level M(1, {{std::string(state::keys::Jetons), 40}});
    M.frames(2);
    hud_states::finish(M);
    int last = 40;
    bool rose = false;
    for (int f = 0; f < 120 && !nextTakesClicks(M); ++f) {
        M.frames(1);
        const int shown = std::stoi(M.text(kCounter));
        EXPECT_GE(shown, last) << "it only counts up";
        rose = rose || (shown > 40 && shown < 140);
        last = shown;
    }
    EXPECT_TRUE(rose) << "it passes through the values in between";
    EXPECT_TRUE(nextTakesClicks(M)) << "within two seconds";
    EXPECT_EQ(M.text(kCounter), M.text("HUD/Paneljeton/jetonspaneljetons"));
    EXPECT_EQ(flying(M), 0);
    EXPECT_EQ(M.sounds("coin"), int(M.at("HUD/NextLevel/flight").childCount())) << "a tick for each coin that lands";
    tapAt(M, centreOf(M, kNext));
    M.frames(3);
    EXPECT_EQ(M.e().scenes().currentIndex(), 2) << "then NEXT goes on";
}

TEST(LevelEndCoins, ATapLandsEveryCoinAtOnceWithoutPressingNextAndSoundFollowsTheSetting) {
    for (int soundOff : {0, 1}) {
        Level L(1, {{std::string(state::keys::Jetons), 7}, {std::string(state::keys::sononoff), soundOff}});
        L.frames(2);
        hud_states::finish(L);
        L.frames(5);
        ASSERT_FALSE(nextTakesClicks(L));
        tapAt(L, centreOf(L, kNext));  // the tap that skips lands on NEXT itself
        EXPECT_TRUE(nextTakesClicks(L));
        EXPECT_EQ(L.text(kCounter), "107");
        EXPECT_EQ(flying(L), 0);
        L.frames(3);
        EXPECT_EQ(L.e().scenes().currentIndex(), 1) << "the skipping tap is not a click";
        EXPECT_EQ(L.sounds("coin") > 0, soundOff == 0);
    }
}

// The panel shown another way (no coins to fly) holds nothing back.
TEST(LevelEndCoins, WithoutAFlightNothingIsHeldAndNothingStays) {
    Level L;
    L.frames(2);
    L.hud().shownextlevelpanel();
    L.frames(2);
    EXPECT_TRUE(nextTakesClicks(L));
    EXPECT_FALSE(L.shown("HUD/NextLevel/counter"));
}

TEST(LevelEndCoins, NothingOfTheFlightStaysOnceThePanelHides) {
    Level M;
    M.frames(2);
    hud_states::finish(M);
    M.frames(3);
    M.hud().Restart();
    M.frames(3);
    EXPECT_FALSE(M.at("HUD/NextLevel/counter").activeSelf());
    EXPECT_TRUE(nextTakesClicks(M));
}

// Every frame of the flight, at 16:9, 19.5:9 and 4:3, no coin crosses the
// panel's title on the way to the counter.
TEST(LevelEndCoins, TheCoinsKeepOffThePanelsTitleAtEveryAspect) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {2340, 1080}, {1440, 1080}}) {
        const std::string where = std::to_string(w) + "x" + std::to_string(h);
        Level L(1);
        L.e().setScreenSize(w, h);
        L.frames(2);
        hud_states::finish(L);
        const bs::Rect title = L.e().ui().rectOf(L.at("HUD/NextLevel/window/title"));
        int framesFlying = 0;
        for (int f = 0; f < 120 && !nextTakesClicks(L); ++f) {
            for (bs::GameObject* c : L.at("HUD/NextLevel/flight").children()) {
                if (!c->shown()) continue;
                ++framesFlying;
                const bs::Rect r = L.e().ui().rectOf(*c);
                EXPECT_FALSE(r.x < title.x + title.w && title.x < r.x + r.w && r.y < title.y + title.h &&
                             title.y < r.y + r.h)
                    << c->name() << " over the title at (" << r.x << ", " << r.y << ") in " << where;
            }
            L.frames(1);
        }
        EXPECT_GT(framesFlying, 20) << "the coins flew in " << where;
    }
}
