#include <gtest/gtest.h>

#include "render/Animator.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "support/LevelScene.h"

using namespace testing_support;

TEST(Skins, TheChosenCharacterDecidesSpriteAndColours) {
    struct Case {
        int id;
        int stored;
        const char* sprite;
        bs::Color colour;
        bool single;
    };
    const Case cases[] = {
        {0, 100, "100", {1, 1, 1, 1}, false},  // a fresh install
        {101, 101, "101", {0.22f, 0.77f, 0.77f, 1}, false},
        {116, 116, "116", {0.72f, 0.6f, 0.4f, 1}, false},
        {117, 117, "117", {0.78f, 0.78f, 0.78f, 1}, true},
        {135, 135, "135", {0.72f, 0.6f, 0.4f, 1}, true},
        {136, 136, "100", {1, 1, 1, 1}, false},  // no character: the default one, the number kept
        {999, 999, "100", {1, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        Level L(1, {{"P", c.id}});
        PlayerCharacter& p = L.ctl();
        EXPECT_EQ(L.e().prefs().getInt("P"), c.stored) << c.id;
        EXPECT_EQ(L.player().require<bs::SpriteRenderer>().sprite, c.sprite);
        EXPECT_EQ(p.TR, c.colour) << c.id;
        EXPECT_EQ(L.player().require<bs::Trail>().startColor, c.colour);
        EXPECT_EQ(p.hitBox->require<bs::SpriteRenderer>().color, c.colour);
        EXPECT_EQ(p.Fire->require<bs::SpriteRenderer>().color, c.colour) << "the projectile template";
        EXPECT_EQ(p.ps->startColor, c.colour);
        EXPECT_EQ(p.psd->startColor, c.colour);
        EXPECT_EQ(p.newsprite->activeSelf(), !c.single) << c.id;
        EXPECT_EQ(p.personnagecd->require<bs::SpriteRenderer>().enabled, !c.single);
        EXPECT_EQ(p.personnagecd->require<bs::Animator>().enabled, !c.single);
    }
}
