#include <gtest/gtest.h>

#include "app/Script.h"
#include "level/BreakableObstacle.h"
#include "player/PlatformTop.h"
#include "render/SpriteRenderer.h"
#include "scene/Scenes.h"
#include "support/LevelScene.h"

using namespace testing_support;

namespace {
// Plays a replay to `frames` (scripts/replays.py writes both replays and
// prints the frames to play them to).
void play(Level& L, const char* file, int frames) {
    app::Script script = app::Script::parse(std::string(FIXTURES_DIR "/replays/") + file);
    for (int f = 1; f <= frames; ++f) {
        script.applyInput(f, L.e());
        L.e().frame(1.0 / 60);
    }
}
std::string sprite(bs::GameObject& o) { return o.require<bs::SpriteRenderer>().sprite; }
}  // namespace

TEST(ShopReplay, ACharacterBoughtWithEarnedCoinsRunsInTheReloadedLevel) {
    Level L;
    play(L, "shop_character.txt", 5317);
    EXPECT_EQ(L.e().scenes().currentIndex(), 3);
    EXPECT_EQ(L.pref("AP1"), 1);
    EXPECT_EQ(L.pref("Jetons"), 31) << "231 earned in levels 1 and 2, 200 spent; level 3's pickups are still ahead";
    EXPECT_EQ(L.pref("P"), 101);
    EXPECT_EQ(L.pref("PC"), 201);
    EXPECT_EQ(L.text("HUD/Paneljeton/jetonspaneljetons"), "31");
    EXPECT_EQ(sprite(L.player()), "101");
    EXPECT_EQ(L.ctl().TR, (bs::Color{0.22f, 0.77f, 0.77f, 1})) << "its colour row";
    const std::vector<std::string> blocks = L.blocks();
    ASSERT_FALSE(blocks.empty()) << "the tap after the reload stacked";
    L.e().forEachWithTag(tags::PlayerClone(), [&](bs::GameObject& b) { EXPECT_EQ(sprite(b), "201") << b.name(); });
    EXPECT_FALSE(L.shown("HUD/Personnageselect"));
    EXPECT_FALSE(L.ctl().stackingBlocked()) << "the run started";
}

TEST(ShopReplay, APlatformBoughtShowsOnTheReloadedLevelsPlatformsAndObstacles) {
    Level L(2, {{"Jetons", 200}});
    play(L, "shop_platform.txt", 2772);
    EXPECT_EQ(L.e().scenes().currentIndex(), 3);
    EXPECT_EQ(L.pref("APP1"), 1);
    EXPECT_EQ(L.pref("Jetons"), 15) << "200 + 115 earned, 300 spent";
    for (const char* key : {"Pl", "Plup", "Ob1"}) EXPECT_EQ(L.pref(key), 501) << key;
    int platforms = 0;
    L.e().forEachWithTag(tags::Plate(), [&](bs::GameObject& p) {
        ++platforms;
        EXPECT_EQ(sprite(p), "501") << p.path();
    });
    EXPECT_GT(platforms, 0);
    int tops = 0;
    for (bs::GameObject* o : L.e().sceneObjects())
        if (o->get<PlatformTop>()) {
            ++tops;
            EXPECT_EQ(sprite(*o), "501") << o->path();
        }
    EXPECT_GT(tops, 0);
    int obstacles = 0;
    for (bs::GameObject* o : L.e().sceneObjects())
        if (o->get<BreakableObstacle>()) {
            ++obstacles;
            EXPECT_EQ(sprite(*o), "501") << o->path();
        }
    EXPECT_GT(obstacles, 0);
    EXPECT_TRUE(L.shown("HUD/startpanel")) << "back at the start of the level";
}
