#include <gtest/gtest.h>

#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "store/PrefStore.h"
#include "support/LevelScene.h"

using namespace testing_support;
using Names = std::vector<std::string>;

TEST(Stacking, ATapWhileBlockedCreatesAndPlaysNothing) {
    Level L;
    L.frames(2);
    ASSERT_TRUE(L.ctl().stackingBlocked()) << "a level opens with stacking blocked";
    const bs::Vec3 before = L.player().position();
    L.e().input().down({10, 10});
    L.frames(1);
    L.e().input().up({10, 10});
    L.frames(1);
    EXPECT_TRUE(L.blocks().empty());
    EXPECT_TRUE(L.e().events().sounds.empty());
    EXPECT_TRUE(L.e().events().vibrations.empty());
    EXPECT_NEAR(L.player().position().x, before.x, 1e-4);
    EXPECT_EQ(L.ctl().holdTime, 0) << "the hold time is cleared on release";
}

TEST(Stacking, HoldingGivesABlockAtThePressAndOneEvery0125Seconds) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(30);
    std::vector<uint64_t> createdAt;
    size_t seen = 0;
    L.e().input().down({10, 10});
    for (int f = 0; f < 18; ++f) {  // 0.3 s at 60 fps
        L.frames(1);
        for (; seen < L.blocks().size(); ++seen) createdAt.push_back(L.e().frameNumber());
    }
    L.e().input().up({10, 10});
    L.frames(1);
    EXPECT_EQ(L.blocks(), (Names{"vorn0", "vorn1", "vorn2"}));
    ASSERT_EQ(createdAt.size(), 3u);
    EXPECT_EQ(createdAt[1] - createdAt[0], 8u);
    EXPECT_EQ(createdAt[2] - createdAt[1], 8u);
    EXPECT_EQ(L.e().prefs().getString(state::keys::detector), "vorn2");
}

TEST(Stacking, ALongPressFrameGivesTwoBlocks) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(10);
    L.e().input().down({10, 10});
    L.frames(1, 0.125);
    EXPECT_EQ(L.blocks(), (Names{"vorn0", "vorn1"}));
}

TEST(Stacking, EachBlockLiftsTheCharacterAndTakesItsPlace) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(20);
    const bs::Vec3 before = L.player().position();
    L.ctl().stackBlock();
    const bs::Vec3 after = L.player().position();
    EXPECT_FLOAT_EQ(after.y, before.y + 0.5f);
    EXPECT_FLOAT_EQ(after.z, -1);
    bs::GameObject* block = L.e().findByPath("vorn0");
    ASSERT_NE(block, nullptr);
    EXPECT_FLOAT_EQ(block->position().x, before.x);
    EXPECT_NEAR(block->position().y, before.y, 1e-6);
    EXPECT_FLOAT_EQ(block->position().z, 0);
    EXPECT_FLOAT_EQ(block->require<bs::Body>().velocity().x, L.body().velocity().x);
    EXPECT_EQ(L.ctl().i, 1);
}

TEST(Stacking, SoundAndVibrationFollowTheSettings) {
    struct Case {
        int sound, vibration;
        size_t sounds, vibrations;
    };
    for (const Case c : {Case{0, 0, 1, 1}, Case{1, 1, 0, 0}, Case{1, 0, 0, 1}, Case{0, 1, 1, 0}}) {
        Level L(1, {{"sononoff", c.sound}, {"vibreuronoff", c.vibration}});
        L.frames(2);
        L.startRun();
        L.ctl().stackBlock();
        EXPECT_EQ(L.blocks().size(), 1u) << "the block comes whatever the settings";
        const auto& ev = L.e().events();
        ASSERT_EQ(ev.sounds.size(), c.sounds) << c.sound << "/" << c.vibration;
        ASSERT_EQ(ev.vibrations.size(), c.vibrations) << c.sound << "/" << c.vibration;
        if (c.sounds) {
            EXPECT_EQ(ev.sounds[0].clip, "stack");
            EXPECT_EQ(ev.sounds[0].object, "Personnage");
        }
        if (c.vibrations) {
            EXPECT_EQ(ev.vibrations[0].ms, 15);
        }
    }
}

TEST(Stacking, ABlockMoreThanTwoUnitsBehindGoesAtThatFrame) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(10);
    L.ctl().stackBlock();
    L.frames(2);  // the block has started and runs with the character
    bs::GameObject& block = *L.e().findByPath("vorn0");
    const bs::ObjectRef ref(block);
    // Stop both so only the frame hook decides.
    L.body().setVelocity({0, 0});
    block.require<bs::Body>().setVelocity({0, 0});
    const float px = L.player().position().x;
    block.setPosition({px - 2.0f, block.position().y, 0});
    L.frames(1);
    ASSERT_TRUE(ref.alive()) << "exactly two units behind stays";
    block.setPosition({px - 2.01f, block.position().y, 0});
    L.frames(1);
    EXPECT_FALSE(ref.alive());
}

TEST(Stacking, BlocksTakeTheirSpriteAndSpeedOnStart) {
    struct Case {
        int pc;
        const char* sprite;
        int stored;
    };
    for (const Case c : {Case{207, "207", 207}, Case{0, "200", 200}}) {
        Level L(1, {{"PC", c.pc}});
        L.frames(2);
        L.startRun();
        L.ctl().stackBlock();
        L.frames(1);
        bs::GameObject& block = *L.e().findByPath("vorn0");
        EXPECT_EQ(block.require<bs::SpriteRenderer>().sprite, c.sprite);
        EXPECT_EQ(L.e().prefs().getInt("PC"), c.stored);
        EXPECT_FLOAT_EQ(block.require<bs::Body>().velocity().x, 3.5f);
    }
}
