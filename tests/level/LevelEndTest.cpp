#include <gtest/gtest.h>

#include <vector>

#include "level/FinishCelebration.h"
#include "level/FinishLine.h"
#include "level/StopZone.h"
#include "render/ParticleSystem.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"
#include "ui/Ui.h"

using namespace testing_support;
namespace keys = state::keys;

namespace {
constexpr const char* kFinish = "Terrain/Finish_0";
constexpr const char* kCoinLabels[] = {"Canvas/Paneljeton/jetonspaneljetons", "Canvas/coins/jetons"};

void finish(LevelScene& L, bs::GameObject& who) { L.at(kFinish).require<FinishLine>().onTriggerEnter(who); }

bool playing(LevelScene& L, const std::string& path) { return L.at(path).require<bs::ParticleSystem>().isPlaying(); }
}  // namespace

TEST(LevelEnd, TheCourseEndsWithTheCelebrationTheFinishAndTheStopZone) {
    FixtureLevel L({{std::string(keys::Jetons), 40}});
    L.startRun();
    ASSERT_TRUE(L.runUntil([&] { return L.ctl().fireModeEnding(); }, 600)) << "never reached the celebration";
    for (const char* p : {"Particleendlevel", "Particleendlevel1", "Particleendlevel2"})
        EXPECT_TRUE(playing(L, std::string("Terrain/Celebration_0/") + p)) << p;
    EXPECT_TRUE(L.ctl().stackingBlocked());
    EXPECT_FALSE(L.shown("Canvas/NextLevel"));

    ASSERT_TRUE(L.runUntil([&] { return L.shown("Canvas/NextLevel"); }, 300)) << "never reached the finish";
    EXPECT_EQ(L.pref(keys::Jetons), 140);
    for (const char* label : kCoinLabels) EXPECT_EQ(L.text(label), "140") << label;
    EXPECT_EQ(L.text("Canvas/NextLevel/message"), "Level Comlpleted you have got + 100 coins ");
    EXPECT_EQ(L.pref(keys::currentscene0), 2);
    EXPECT_EQ(L.pref(keys::Rate), 1);
    EXPECT_EQ(L.pref(keys::Rewarded), 1);
    EXPECT_EQ(L.pref(keys::Score), 45) << "three gates on the way";

    const float zoneX = L.at("Terrain/StopZone_0").position().x;
    ASSERT_TRUE(L.runUntil([&] { return L.body().velocity().x == 0; }, 300)) << "never stopped";
    L.frames(60);
    EXPECT_EQ(L.body().velocity().x, 0);
    EXPECT_NEAR(L.player().position().x, zoneX - 0.5f, 0.1f) << "stops where it meets the zone";
    EXPECT_EQ(L.pref(keys::Jetons), 140) << "the finish pays once for one pass";
}

TEST(LevelEnd, EachBlockReachingTheFinishBreaksForOneCoin) {
    FixtureLevel L({{std::string(keys::Jetons), 140}});
    const float finishX = L.at(kFinish).position().x;
    bs::GameObject& burst = L.at(std::string(kFinish) + "/burst");
    std::vector<bs::ObjectRef> blocks;
    blocks.reserve(3);
    for (int k = 0; k < 3; ++k) blocks.push_back(L.spawnBlock(("vorn" + std::to_string(k)).c_str(), {17.0f - k, 0, 0}));
    int broken = 0;
    for (int frame = 0; frame < 240 && broken < 3; ++frame) {
        std::vector<bs::Vec3> before;
        before.reserve(blocks.size());
        for (auto& b : blocks) before.push_back(b.alive() ? b->position() : bs::Vec3{});
        L.frames(1);
        for (size_t k = 0; k < blocks.size(); ++k) {
            if (before[k] == bs::Vec3{} || blocks[k].alive()) continue;
            ++broken;
            EXPECT_EQ(L.pref(keys::Jetons), 140 + broken);
            for (const char* label : kCoinLabels) EXPECT_EQ(L.text(label), std::to_string(140 + broken)) << label;
            EXPECT_NEAR(burst.position().x, before[k].x, 0.1f) << "the burst at the block";
            // Found a step or two after the boxes begin to overlap.
            EXPECT_GE(burst.position().x, finishX - 0.5f);
            EXPECT_LE(burst.position().x, finishX - 0.3f);
            EXPECT_NEAR(burst.position().y, before[k].y, 0.05f);
            EXPECT_TRUE(burst.require<bs::ParticleSystem>().isPlaying());
            before[k] = {};
        }
    }
    EXPECT_EQ(broken, 3);
    EXPECT_EQ(L.pref(keys::Jetons), 143);
    EXPECT_TRUE(L.ctl().stackingBlocked());
    EXPECT_FALSE(L.shown("Canvas/NextLevel")) << "blocks do not finish the level";
    EXPECT_EQ(L.pref(keys::Rate), 0);
}

TEST(LevelEnd, TheLevelToResumeIsTheNextBuildIndex) {
    for (int index : {1, 2}) {
        FixtureLevel L({}, index);
        finish(L, L.player());
        EXPECT_EQ(L.pref(keys::currentscene0), index + 1) << "build index " << index;
    }
}

TEST(LevelEnd, TheRatePromptAndTheGiftBoxFollowTheirCounters) {
    struct Row {
        int rate;
        bool ratePanel;
        int rewarded;
        bool giftBox;
    };
    // Six levels completed from a fresh store.
    const Row rows[] = {{1, false, 1, false}, {2, false, 2, false}, {3, false, 0, true},
                        {4, false, 1, false}, {0, true, 2, false},  {1, false, 0, true}};
    FixtureLevel L;
    int level = 0;
    for (const Row& r : rows) {
        ++level;
        finish(L, L.player());
        EXPECT_EQ(L.pref(keys::Rate), r.rate) << "level " << level;
        EXPECT_EQ(L.shown("Canvas/ratepanel"), r.ratePanel) << "level " << level;
        EXPECT_EQ(L.pref(keys::Rewarded), r.rewarded) << "level " << level;
        EXPECT_EQ(L.shown("Canvas/rewadedpnel"), r.giftBox) << "level " << level;
        L.at("Canvas/ratepanel").setActive(false);
        L.at("Canvas/rewadedpnel").setActive(false);
    }
    EXPECT_EQ(L.pref(keys::Jetons), 600) << "100 a level; no frame ran for a gift box to pay";
}

TEST(LevelEnd, StoredCountersAtTheirEdges) {
    struct Case {
        const char* what;
        int rate, rewarded;  // stored before
        int levels;
        int rateAfter, ratePrompts, rewardedAfter, giftBoxes;
    };
    const Case cases[] = {
        {"rated: never prompted again", 10, 0, 12, 10, 0, 0, 4},
        {"one short of the prompt", 4, 0, 1, 0, 1, 1, 0},
        {"one short of the gift box", 0, 2, 1, 1, 0, 0, 1},
        {"a gift box counter stuck at 5", 0, 5, 6, 1, 1, 5, 0},
    };
    for (const Case& c : cases) {
        FixtureLevel L({{std::string(keys::Rate), c.rate}, {std::string(keys::Rewarded), c.rewarded}});
        int prompts = 0, gifts = 0;
        for (int k = 0; k < c.levels; ++k) {
            finish(L, L.player());
            prompts += L.shown("Canvas/ratepanel");
            gifts += L.shown("Canvas/rewadedpnel");
            L.at("Canvas/ratepanel").setActive(false);
            L.at("Canvas/rewadedpnel").setActive(false);
        }
        EXPECT_EQ(L.pref(keys::Rate), c.rateAfter) << c.what;
        EXPECT_EQ(prompts, c.ratePrompts) << c.what;
        EXPECT_EQ(L.pref(keys::Rewarded), c.rewardedAfter) << c.what;
        EXPECT_EQ(gifts, c.giftBoxes) << c.what;
    }
}

TEST(LevelEnd, RatingTheGameEndsThePromptForGood) {
    FixtureLevel L({{std::string(keys::Rate), 3}});
    L.hud().rategame();
    for (int k = 0; k < 10; ++k) {
        finish(L, L.player());
        EXPECT_FALSE(L.shown("Canvas/ratepanel")) << "level " << k + 1;
    }
    EXPECT_EQ(L.pref(keys::Rate), 10);
}

TEST(LevelEnd, TheStopZoneTakesTheRunSpeedAndABlockStopsStacking) {
    for (bool isBlock : {true, false}) {
        FixtureLevel L;
        L.startRun();
        bs::GameObject& who = isBlock ? L.spawnBlock("vorn0", {21, 2, 0}) : L.player();
        L.frames(1);
        bs::Body& body = who.require<bs::Body>();
        body.setVelocity({3.5f, -2});
        L.at("Terrain/StopZone_0").require<StopZone>().onTriggerEnter(who);
        EXPECT_EQ(body.velocity(), (bs::Vec2{0, -2})) << (isBlock ? "block" : "character");
        EXPECT_EQ(L.ctl().stackingBlocked(), isBlock) << (isBlock ? "block" : "character");
    }
}

TEST(LevelEnd, TheCelebrationEndsFireModeAndIgnoresBlocks) {
    FixtureLevel L;
    L.startRun();
    FinishCelebration& party = L.at("Terrain/Celebration_0").require<FinishCelebration>();
    party.onTriggerEnter(L.spawnBlock("vorn0", {16, 0, 0}));
    EXPECT_FALSE(playing(L, "Terrain/Celebration_0/Particleendlevel"));
    EXPECT_FALSE(L.ctl().stackingBlocked());

    L.e().prefs().setInt(keys::FIRE, 3);
    L.frames(1);
    ASSERT_TRUE(L.ctl().isFiring());
    party.onTriggerEnter(L.player());
    L.frames(8);  // past the next fire tick
    EXPECT_FALSE(L.ctl().isFiring());
    EXPECT_TRUE(L.ctl().stackingBlocked());
}

TEST(LastLevel, ItsButtonGoesBackToTheStartSceneAndResumesAtLevelOne) {
    FixtureLevel L({{std::string(keys::currentscene0), 7}});
    L.at("Canvas/NextLevel").setActive(true);
    const bs::Rect r = L.e().ui().rectOf(L.at("Canvas/NextLevel/lastlevel"));
    const bs::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    L.e().input().down(centre);
    L.frames(1);
    L.e().input().up(centre);
    L.frames(1);
    EXPECT_EQ(L.pref(keys::currentscene0), 1);
    EXPECT_EQ(L.e().scenes().currentIndex(), 0);
}
