/*
 * Lets the character run through three score gates, then shows that blocks and a child object of
 * the character leave a gate alone. A passed gate disappears, adds 15 to the score and stores the
 * character's position as the continue point.
 */
#include <gtest/gtest.h>

#include "level/ScoreGate.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;
namespace keys = state::keys;

TEST(ScoreGates, EachGateAddsFifteenThroughTheFlashAndMovesTheContinuePoint) {
    FixtureLevel L;
    L.startRun();
    const char* gates[] = {"Terrain/ScoreGate_0", "Terrain/ScoreGate_1", "Terrain/ScoreGate_2"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(gates[k]);
        // Read before the wait, because the gate no longer exists after it.
        const float gateX = L.at(gates[k]).position().x;
        ASSERT_TRUE(L.runUntil([&] { return !L.has(gates[k]); }, 300)) << "the character never passed";
        // The wait ends in the frame the gate disappears, so this is still the position that was
        // stored; more frames would move the character on.
        const bs::Vec3 at = L.player().position();
        EXPECT_NEAR(at.x, gateX, 0.6f);
        EXPECT_FLOAT_EQ(L.e().prefs().getFloat(keys::Positiondux), at.x);
        EXPECT_FLOAT_EQ(L.e().prefs().getFloat(keys::Positionduy), at.y);
        EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), std::to_string(15 * (k + 1)));
        EXPECT_TRUE(L.shown("Canvas/Panelscore"));
        EXPECT_EQ(L.text("Canvas/Panelscore/scorecounter"), "+15");
        L.frames(25);  // 0.42 s: the flash is over well before the next gate
        EXPECT_FALSE(L.shown("Canvas/Panelscore"));
    }
    EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "45");
}

TEST(ScoreGates, OnlyTheCharacterPassesAGate) {
    FixtureLevel L;
    // A marker value: if a gate wrongly reacted, it would be overwritten.
    L.e().prefs().setFloat(keys::Positiondux, 1.5f);
    bs::GameObject& gate = L.at("Terrain/ScoreGate_1");
    bs::GameObject& block = L.spawnBlock("vorn0", {8, 0, 0});
    L.frames(1);
    for (bs::GameObject* other : {&block, &L.at("Personnage/PersonnageCD")})
        gate.require<ScoreGate>().onTriggerEnter(*other);
    EXPECT_TRUE(L.has("Terrain/ScoreGate_1"));
    EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "0");
    EXPECT_FLOAT_EQ(L.e().prefs().getFloat(keys::Positiondux), 1.5f);

    // A block drifting through under physics leaves it too.
    L.spawnBlock("vorn1", {3, 0, 0});
    // The run was not started, so only the block moves, from 3 through the gate at 4.
    L.frames(150);
    EXPECT_TRUE(L.has("Terrain/ScoreGate_0"));
    EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "0");
}
