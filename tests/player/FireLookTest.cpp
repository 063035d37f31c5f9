// The character's flame and embers show for exactly as long as fire mode
// runs, and go with a death.
#include <gtest/gtest.h>

#include "render/ParticleSystem.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;

namespace {
bool flameShown(Level& L) { return L.shown("Personnage/firelook/aura"); }
bool embersOn(Level& L) { return L.at("Personnage/firelook/embers").require<bs::ParticleSystem>().isEmitting(); }
}  // namespace

TEST(FireLook, TheFlameShowsWhileFireModeRunsAndFlickers) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(5);
    EXPECT_FALSE(flameShown(L));
    EXPECT_FALSE(embersOn(L));
    L.e().prefs().setInt(state::keys::FIRE, 3);
    L.frames(1);
    ASSERT_TRUE(L.ctl().isFiring());
    L.frames(1);
    EXPECT_TRUE(flameShown(L));
    EXPECT_TRUE(embersOn(L));
    const float s0 = L.at("Personnage/firelook/aura").localScale().x;
    L.frames(3);
    EXPECT_NE(L.at("Personnage/firelook/aura").localScale().x, s0) << "it flickers";
    ASSERT_TRUE(L.runUntil([&] { return !L.ctl().isFiring(); }, 60 * 6));
    L.frames(1);
    EXPECT_FALSE(flameShown(L));
    EXPECT_FALSE(embersOn(L));
}

TEST(FireLook, ADeathInFireModePutsTheFlameOut) {
    Level L;
    L.frames(2);
    L.startRun();
    L.e().prefs().setInt(state::keys::FIRE, 3);
    L.frames(2);
    ASSERT_TRUE(flameShown(L));
    L.ctl().startDying();  // what a hazard does first
    L.frames(1);
    EXPECT_FALSE(flameShown(L));
    EXPECT_FALSE(embersOn(L));
}
