// Escape and the phone's back button: the BACK of the panel on top, a pause
// during the run, and nothing under a modal that has no way back.
#include <gtest/gtest.h>

#include "app/RunPause.h"
#include "flow/GiftBox.h"
#include "frontend/FrontendAssets.h"
#include "state/LevelProgress.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;

TEST(BackKey, InEachShopGoesWhereBackGoes) {
    const struct {
        const char* panel;
        void (Hud::*open)();
    } shops[] = {
        {"HUD/Personnageselect", &Hud::personnageselect},
        {"HUD/Plateformeselect", &Hud::Plateformeselection},
        {"HUD/Floorselect", &Hud::Floorselection},
    };
    for (const auto& s : shops) {
        SCOPED_TRACE(s.panel);
        Level L(1);
        L.frames(2);
        (L.hud().*s.open)();
        L.frames(2);
        ASSERT_TRUE(L.shown(s.panel));
        app::pressBack(L.e());
        L.frames(1);
        EXPECT_FALSE(L.shown(s.panel));
        EXPECT_TRUE(L.shown("HUD/startpanel") && L.shown("HUD/Preferenceg")) << "back on the start panel";
        EXPECT_EQ(L.e().scenes().currentIndex(), 1);
        app::pressBack(L.e());
        L.frames(1);
        EXPECT_TRUE(L.shown("HUD/startpanel")) << "nothing to go back to from the start panel";
        EXPECT_FALSE(L.hud().runIsOn());
    }
}

TEST(BackKey, PausesAndResumesTheRunAndDoesNothingUnderGameOver) {
    Level L(1);
    L.frames(2);
    L.startRun();
    L.frames(10);
    app::pressBack(L.e());
    EXPECT_TRUE(L.hud().paused());
    app::pressBack(L.e());
    EXPECT_FALSE(L.hud().paused()) << "RESUME is the pause panel's way back";

    L.hud().GameOver();
    L.frames(2);
    ASSERT_TRUE(L.shown("HUD/Gameoverpannel"));
    app::pressBack(L.e());
    L.frames(1);
    EXPECT_TRUE(L.shown("HUD/Gameoverpannel"));
    EXPECT_FALSE(L.hud().paused()) << "no pause panel on top of game over";
}

TEST(BackKey, ClosesTheGiftBoxOnlyOnceItHasPaidOut) {
    Level L(1, {{"Jetons", 40}});
    L.frames(2);
    bs::GameObject& panel = *L.hud().rewadedpnel;
    panel.setActive(true);
    GiftBox& g = panel.require<GiftBox>();
    g.Reward(10);
    for (int f = 0; f < 600 && g.isRewarding; ++f) {
        app::pressBack(L.e());
        ASSERT_TRUE(panel.activeSelf()) << "frame " << f;
        L.frames(1);
    }
    EXPECT_EQ(L.pref(state::keys::Jetons), 50);
    app::pressBack(L.e());
    EXPECT_FALSE(panel.activeSelf());
}

TEST(BackKey, OnTheLevelMapGoesOnToTheSavedLevel) {
    frontend_test::FrontendAssets a;
    auto e = frontend_test::startAt(a, 0);
    e->prefs().setInt(state::keys::Privacy, 1);
    e->prefs().setInt(state::keys::currentscene0, 2);
    state::requestLevelMap(e->prefs());
    e->frame(frontend_test::kDt);
    ASSERT_TRUE(e->findByPath("Canvas/LevelMap")->shown());
    app::pressBack(*e);
    EXPECT_FALSE(e->findByPath("Canvas/LevelMap")->shown());
    for (int f = 0; f < 400 && e->scenes().currentIndex() == 0; ++f) e->frame(frontend_test::kDt);
    EXPECT_EQ(e->scenes().currentIndex(), 2);
}
