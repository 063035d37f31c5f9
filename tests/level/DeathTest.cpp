#include <gtest/gtest.h>

#include <algorithm>

#include "level/LavaHazard.h"
#include "level/SawHazard.h"
#include "level/SpikeHazard.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;
namespace keys = state::keys;

namespace {
const bs::Color kDimmed{0.16f, 0.1f, 0.1f, 0.5f};
const bs::Color kDimmedHitBox{0.16f, 0.1f, 0.1f, 0.14f};

// The death trigger of a hazard: the one behaviour on its root.
bs::Behaviour& trigger(bs::GameObject& hazard) {
    for (const auto& c : hazard.components())
        if (bs::Behaviour* b = c->asBehaviour()) return *b;
    throw std::runtime_error("no trigger on " + hazard.name());
}

}  // namespace

TEST(Death, RunningIntoAHazardDimsTheCharacterThenOpensGameOverAndFreezes) {
    struct Case {
        const char* hazard;
        double dt;
        int soundOff, vibrationOff;
    };
    const Case cases[] = {
        {"Hazards/Spikes_0", 1.0 / 60, 0, 0},
        {"Hazards/Saw_0", 0.001, 1, 1},
        {"Hazards/Lava_0", 1.0 / 60, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hazard);
        FixtureLevel L({{std::string(keys::sononoff), c.soundOff}, {std::string(keys::vibreuronoff), c.vibrationOff}});
        bs::GameObject& hazard = L.at(c.hazard);
        L.runOnLane(hazard.position().x - 2);
        ASSERT_TRUE(L.runUntil([&] { return L.ctl().isDying(); }, int(2 / c.dt), c.dt)) << "never touched";
        const double touched = L.e().time().time;

        EXPECT_TRUE(L.ctl().stackingBlocked());
        EXPECT_NEAR(L.body().velocity().x, -4, 1e-4) << "thrown back to the left";
        EXPECT_FALSE(L.body().freezeRotation());
        EXPECT_EQ(L.player().require<bs::SpriteRenderer>().color, kDimmed);
        bs::GameObject& hitBox = L.at("Personnage/PersonnageCD");
        EXPECT_EQ(hitBox.require<bs::SpriteRenderer>().color, kDimmedHitBox);
        EXPECT_FALSE(hitBox.require<bs::BoxCollider>().enabled());
        bs::GameObject& burst = *hazard.findChild("ParticleSytemedie");
        EXPECT_NEAR(burst.position().x, L.player().position().x, 1e-5);
        EXPECT_NEAR(burst.position().y, L.player().position().y, 1e-5);
        EXPECT_EQ(L.sounds("die"), c.soundOff ? 0 : 1);
        if (!c.soundOff) {
            EXPECT_EQ(L.e().events().sounds.back().object, hazard.path());
        }
        ASSERT_EQ(L.e().events().vibrations.size(), c.vibrationOff ? 0u : 1u);
        if (!c.vibrationOff) {
            EXPECT_EQ(L.e().events().vibrations[0].ms, 55);
        }

        bs::ParticleSystem& particles = burst.require<bs::ParticleSystem>();
        EXPECT_FALSE(particles.isPlaying());
        ASSERT_TRUE(L.runUntil([&] { return particles.isPlaying(); }, 3, c.dt)) << "the burst plays a frame later";

        ASSERT_TRUE(L.runUntil([&] { return L.shown("Canvas/Gameoverpannel"); }, int(2 / c.dt), c.dt));
        const double opened = L.e().time().time;
        EXPECT_GE(opened - touched, 1.021 - 1e-6);
        EXPECT_LE(opened - touched, 1.021 + 4 * c.dt) << "about a second, not more";
        EXPECT_EQ(L.e().time().timeScale, 1.0f) << "the game still runs as the panel opens";

        ASSERT_TRUE(L.runUntil([&] { return L.e().time().timeScale == 0; }, int(1 / c.dt), c.dt));
        EXPECT_GE(L.e().time().time - opened, 0.01 - 1e-6);
        EXPECT_LE(L.e().time().time - opened, 0.01 + 2 * c.dt);

        const bs::Vec3 still = L.player().position();
        const double frozenAt = L.e().time().time;
        const uint64_t steps = L.e().physics().stepCount();
        L.frames(60, c.dt);
        EXPECT_EQ(L.player().position(), still);
        EXPECT_EQ(L.e().time().time, frozenAt);
        EXPECT_EQ(L.e().physics().stepCount(), steps);
    }
}

TEST(Death, ASecondHazardDuringTheSequenceDoesNothing) {
    FixtureLevel L;
    L.runOnLane(0);
    bs::GameObject& spikes = L.at("Hazards/Spikes_0");
    trigger(spikes).onTriggerEnter(L.player());
    ASSERT_TRUE(L.ctl().isDying());
    const size_t routines = L.e().routines().count();
    for (const char* other : {"Hazards/Saw_0", "Hazards/Lava_0", "Hazards/Spikes_0"}) {
        bs::GameObject& hazard = L.at(other);
        const bs::Vec3 burstAt = hazard.findChild("ParticleSytemedie")->position();
        trigger(hazard).onTriggerEnter(L.player());
        EXPECT_EQ(hazard.findChild("ParticleSytemedie")->position(), burstAt) << other;
    }
    EXPECT_EQ(L.e().routines().count(), routines) << "no second sequence";
    EXPECT_EQ(L.sounds("die"), 1);
    EXPECT_EQ(L.e().events().vibrations.size(), 1u);

    ASSERT_TRUE(L.runUntil([&] { return L.e().time().timeScale == 0; }, 120));
    // As a continue would: time runs again, the panel is closed, the
    // character is still marked dying. Nothing opens the panel again.
    L.at("Canvas/Gameoverpannel").setActive(false);
    L.e().time().timeScale = 1;
    L.frames(180);
    EXPECT_FALSE(L.shown("Canvas/Gameoverpannel"));
    EXPECT_FALSE(L.at("Hazards/Saw_0/ParticleSytemedie").require<bs::ParticleSystem>().isPlaying());
    EXPECT_FALSE(L.at("Hazards/Lava_0/ParticleSytemedie").require<bs::ParticleSystem>().isPlaying());
}

// The three kinds of death trigger, as the fixture's hazard lane places them.
struct HazardKind {
    const char* hazard;
    bool killsInFireMode;
    bool leavingBlocks;  // stacking blocked when the character leaves
    bool leavingBlocksWhenFiring;
    bool swallowsBlocks;
};
const HazardKind kHazardKinds[] = {
    {"Hazards/Spikes_0", false, true, false, false},
    {"Hazards/Saw_0", true, true, true, false},
    {"Hazards/Lava_0", true, false, false, true},
};

TEST(Death, InFireModeOnlyTheSpikesSpareTheCharacter) {
    for (const HazardKind& k : kHazardKinds) {
        SCOPED_TRACE(k.hazard);
        FixtureLevel L;
        L.runOnLane(0);
        L.e().prefs().setInt(keys::FIRE, 3);
        L.frames(1);
        ASSERT_TRUE(L.ctl().isFiring());
        trigger(L.at(k.hazard)).onTriggerEnter(L.player());
        EXPECT_EQ(L.ctl().isDying(), k.killsInFireMode);
        EXPECT_EQ(L.ctl().fireModeEnding(), k.killsInFireMode);
        L.frames(8);  // one fire tick
        EXPECT_EQ(L.ctl().isFiring(), !k.killsInFireMode) << "fire mode ends at its next tick";
    }
}

TEST(Death, LeavingATriggerBlocksStackingByKindAndFireMode) {
    for (const HazardKind& k : kHazardKinds) {
        SCOPED_TRACE(k.hazard);
        FixtureLevel L;
        L.runOnLane(0);
        bs::Behaviour& t = trigger(L.at(k.hazard));
        for (bool firing : {false, true}) {
            RunStateForTests::setFiring(L.ctl(), firing);
            L.ctl().allowStacking();
            t.onTriggerExit(L.player());
            EXPECT_EQ(L.ctl().stackingBlocked(), firing ? k.leavingBlocksWhenFiring : k.leavingBlocks)
                << "firing " << firing;
        }
        RunStateForTests::setFiring(L.ctl(), false);
        L.ctl().allowStacking();
        t.onTriggerExit(L.at("Personnage/PersonnageCD"));
        EXPECT_FALSE(L.ctl().stackingBlocked()) << "only the character counts";
    }
}

TEST(Death, CloneBlocksAreSwallowedOnlyByLavaAndOnlyWhileTheCharacterLives) {
    for (const HazardKind& k : kHazardKinds) {
        SCOPED_TRACE(k.hazard);
        FixtureLevel L;
        L.runOnLane(0);
        bs::GameObject& hazard = L.at(k.hazard);
        bs::GameObject& first = L.spawnBlock("vorn0", {6, 22, 0});
        bs::GameObject& second = L.spawnBlock("vorn1", {7, 22, 0});
        L.frames(1);
        second.require<bs::Body>().setGravityScale(0.5f);  // as a block sensor leaves it
        const bs::Vec3 firstAt = first.position();
        const bs::ObjectRef firstRef(first);
        trigger(hazard).onTriggerEnter(first);
        EXPECT_EQ(!firstRef.alive(), k.swallowsBlocks);
        EXPECT_FALSE(L.ctl().isDying());
        EXPECT_EQ(second.require<bs::Body>().gravityScale(), k.swallowsBlocks ? 3.0f : 0.5f);
        if (k.swallowsBlocks) {
            bs::GameObject& puff = *hazard.findChild("ParticleSytemedieclone");
            EXPECT_NEAR(puff.position().x, firstAt.x, 1e-5);
            EXPECT_NEAR(puff.position().y, firstAt.y, 1e-5);
            EXPECT_EQ(puff.position().z, 0);
            EXPECT_TRUE(puff.require<bs::ParticleSystem>().isPlaying());
            EXPECT_EQ(hazard.require<LavaHazard>().PersonnageClone.handle(), firstRef.handle());
        }
        RunStateForTests::setDying(L.ctl(), true);
        trigger(hazard).onTriggerEnter(second);
        EXPECT_TRUE(bs::ObjectRef(second).alive()) << "left alone while the character dies";
    }
}

TEST(Death, AKillStopsEveryCloneBlockAndTheFirstKindItsOwnBody) {
    for (const char* path : {"Hazards/Spikes_0", "Hazards/Saw_0", "Hazards/Lava_0"}) {
        SCOPED_TRACE(path);
        FixtureLevel L;
        L.runOnLane(0);
        bs::GameObject& mover = L.e().createObject("mover");
        bs::Body& moving = mover.add<bs::Body>();
        moving.setBodyType(bs::BodyType::Kinematic);
        if (auto* spikes = L.at(path).get<SpikeHazard>()) spikes->PersonnageClone = mover;
        bs::GameObject& a = L.spawnBlock("vorn0", {3, 20, 0});
        bs::GameObject& b = L.spawnBlock("vorn1", {3, 21, 0});
        L.frames(2);
        moving.setVelocity({1, 0});
        ASSERT_GT(a.require<bs::Body>().velocity().x, 3);
        trigger(L.at(path)).onTriggerEnter(L.player());
        EXPECT_EQ(a.require<bs::Body>().velocity(), (bs::Vec2{0, 0}));
        EXPECT_EQ(b.require<bs::Body>().velocity(), (bs::Vec2{0, 0}));
        EXPECT_EQ(moving.velocity().x, L.at(path).get<SpikeHazard>() ? 0.0f : 1.0f);
    }
}

TEST(Death, LevelLinksGivesLayoutHazardsTheCharacterAndKeepsTheirOwnLinks) {
    auto e = testing_support::makeEngine(FIXTURES_DIR "/level");
    e->scenes().readBuildList();
    e->scenes().loadNow(1);
    bs::GameObject& character = *e->findByPath("Personnage");
    bs::GameObject& hitBox = *e->findByPath("Personnage/PersonnageCD");
    bs::GameObject& own = *e->findByPath("Personnage/colll");
    SawHazard& saw = e->findByPath("Hazards/Saw_0")->require<SawHazard>();
    EXPECT_FALSE(saw.Personnage.alive()) << "a template cannot name the character";
    saw.personnagecd = own;  // as a hand-placed hazard's override would
    e->frame(1.0 / 60);

    SpikeHazard& spikes = e->findByPath("Hazards/Spikes_0")->require<SpikeHazard>();
    LavaHazard& lava = e->findByPath("Hazards/Lava_0")->require<LavaHazard>();
    for (bs::ObjectRef r : {spikes.Personnage, saw.Personnage, lava.Personnage})
        EXPECT_EQ(r.handle(), character.handle());
    for (bs::ObjectRef r : {spikes.personnagecd, lava.personnagecd}) EXPECT_EQ(r.handle(), hitBox.handle());
    EXPECT_EQ(saw.personnagecd.handle(), own.handle());
}
