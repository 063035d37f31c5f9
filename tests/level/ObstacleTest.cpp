/*
 * Runs fixture and game levels frame by frame to check sliding traps, breakable obstacles, contact
 * dust and platform colours. Most tests place the character, a projectile or blocks on the
 * obstacle lane, step until a condition holds, then read positions, score texts, preferences and
 * particle states. The dust test calls the trigger handlers directly, and the colour test builds a
 * bare object, so that no level is needed for it. Preferences that select a look or switch sound
 * off are given before the first frame, because they are read as the level starts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "level/BreakableObstacle.h"
#include "level/ContactDust.h"
#include "level/PlatformTint.h"
#include "level/TrapZone.h"
#include "physics/BoxCollider.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "support/LevelScene.h"

using namespace testing_support;
namespace keys = state::keys;

namespace {
// The dropping saw of the obstacle lane hangs at (38, 63) and falls 3 units.
constexpr float kSawX = 38, kSawTopY = 63, kSawRestY = 60;

// True only while both parts are on, so a wait for !whole ends as soon as either goes off; a test
// that needs both off has to check each one.
bool whole(bs::GameObject& obstacle) {
    return obstacle.require<bs::SpriteRenderer>().enabled && obstacle.require<bs::BoxCollider>().enabled();
}

// The child has to exist: the result of findChild is dereferenced without a check.
bs::ParticleSystem& particlesOf(bs::GameObject& o, const char* child) {
    return o.findChild(child)->require<bs::ParticleSystem>();
}
}  // namespace

TEST(SlidingTraps, TheObstacleSlidesAtItsSpeedOnceTheCharacterEntersAndRestsOnTheTarget) {
    FixtureLevel L;
    bs::GameObject& trap = L.at("Obstacles/DropSaw_0");
    TrapZone& m = trap.require<TrapZone>();
    bs::GameObject& saw = *trap.findChild("saw");
    EXPECT_FLOAT_EQ(m.obsposx, kSawX) << "the layout's target";
    EXPECT_FLOAT_EQ(m.obsposy, kSawRestY);
    EXPECT_FLOAT_EQ(m.multip, 3);
    L.frames(30);
    EXPECT_EQ(saw.position().x, kSawX);
    EXPECT_EQ(saw.position().y, kSawTopY) << "still before the character comes";

    L.runAt(kSawX - 8, kObstacleLaneY);
    // The character starts at x = 30 and the zone is near 31. At 3.5 units a second that takes
    // about 0.3 s, well inside the 60 frames allowed.
    ASSERT_TRUE(L.runUntil([&] { return m.move; }, 60)) << "the zone is 7 units before the saw";
    // One physics step a frame from here.
    float y = saw.position().y;
    int steps = 0;
    for (; steps < 60 && saw.position().y > kSawRestY; ++steps) {
        L.frames(1, 0.02);
        const float now = saw.position().y;
        // The step that arrives is left out, since it is cut to end on the target and may be
        // shorter than 0.06.
        if (now > kSawRestY) {
            EXPECT_NEAR(y - now, 0.06f, 1e-4f) << "step " << steps;
        }
        y = now;
    }
    EXPECT_FLOAT_EQ(m.T, 0.02f);
    // The speed of 3 times a step of 0.02 s is 0.06, and 3 / 0.06 = 50. One step of slack covers
    // rounding and the step in which the move began.
    EXPECT_NEAR(steps, 50, 1) << "3 units at 0.06 a step";
    EXPECT_EQ(saw.position(), (bs::Vec3{kSawX, kSawRestY, 0})) << "exactly on the target, at depth 0";
    L.frames(30, 0.02);
    EXPECT_EQ(saw.position(), (bs::Vec3{kSawX, kSawRestY, 0}));
}

TEST(SlidingTraps, ATrapSwitchedOffNeverMoves) {
    FixtureLevel L;
    bs::GameObject& trap = L.at("Obstacles/SlideWall_0");
    trap.require<TrapZone>().thismove = false;
    const bs::Vec3 start = trap.findChild("wall")->position();
    L.runAt(42, kObstacleLaneY);
    // The zone still notices the character when thismove is off. Without this check the test would
    // also pass if the character never got there.
    ASSERT_TRUE(L.runUntil([&] { return trap.require<TrapZone>().move; }, 60));
    L.frames(120);
    EXPECT_EQ(trap.findChild("wall")->position(), start);
}

TEST(SlidingTraps, TheSlidingWallComesDownOntoTheGroundAhead) {
    FixtureLevel L;
    bs::GameObject& wall = *L.at("Obstacles/SlideWall_0").findChild("wall");
    L.runAt(41, kObstacleLaneY);
    // Exact equality can be waited for because the slide ends on the target itself, not near it.
    ASSERT_TRUE(L.runUntil([&] { return wall.position().y == 60.5f; }, 120));
    // It rests on the ground in front of the character, which runs into it.
    L.frames(90);
    EXPECT_LT(L.player().position().x, 48 - 0.25f - 0.2f);
    EXPECT_EQ(wall.position(), (bs::Vec3{48, 60.5f, 0}));
}

TEST(DestructibleObstacles, AProjectileBreaksOneAtOnceScoresAndItIsGoneASecondLater) {
    // The stored value 1 means off and 0 means on, so the expected counts of sounds and vibrations
    // are the reverse of it.
    for (int off : {0, 1}) {
        SCOPED_TRACE(off ? "sound and vibration off" : "sound and vibration on");
        FixtureLevel L({{std::string(keys::sononoff), off}, {std::string(keys::vibreuronoff), off}});
        bs::Camera::main()->orthographicSize = 40;
        bs::GameObject& obstacle = L.at("Obstacles/Obstacle_0");
        // Kept because the obstacle is destroyed later in the test: from then on the reference
        // must not be used, while the handle just yields null.
        const bs::Handle h = obstacle.handle();
        L.e().instantiate(L.e().templateNamed("Fire"), {0.5f, kObstacleLaneY, 0});
        ASSERT_TRUE(L.runUntil([&] { return !whole(obstacle); }, 30));
        const double broke = L.e().time().time;
        EXPECT_FALSE(obstacle.require<bs::SpriteRenderer>().enabled);
        EXPECT_FALSE(obstacle.require<bs::BoxCollider>().enabled());
        for (size_t k = 0; k < 4; ++k) EXPECT_FALSE(obstacle.child(k).activeSelf()) << "child " << k;
        EXPECT_TRUE(particlesOf(obstacle, "debris").isPlaying());
        EXPECT_FALSE(particlesOf(obstacle, "burst").isPlaying()) << "the debris, not the block burst";
        EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "1");
        EXPECT_EQ(L.text("Canvas/Panelscore/scorecounter"), "+1");
        const auto& sounds = L.e().events().sounds;
        // Counted by clip, so that another sound played in the run does not upset the result.
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [](const auto& x) { return x.clip == "smash"; }),
                  off ? 0 : 1);
        EXPECT_EQ(L.e().events().vibrations.size(), off ? 0u : 1u);
        EXPECT_EQ(L.e().findWithTag(tags::Fire()), nullptr) << "the obstacle is terrain: it stops the projectile too";

        ASSERT_TRUE(L.runUntil([&] { return L.e().get(h) == nullptr; }, 90));
        // Both moments are only seen at the end of a frame, which is why two frames of slack are
        // allowed.
        EXPECT_NEAR(L.e().time().time - broke, 1.0, 2.0 / 60);
        EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "1") << "one point for one obstacle";
    }
}

TEST(DestructibleObstacles, TheCharacterMeetsAWallOutsideFireModeAndRunsThroughInIt) {
    for (bool firing : {false, true}) {
        SCOPED_TRACE(firing ? "firing" : "not firing");
        FixtureLevel L;
        bs::GameObject& obstacle = L.at("Obstacles/Obstacle_0");
        L.runAt(0.5f, kObstacleLaneY);
        RunStateForTests::setFiring(L.ctl(), firing);
        // At 3.5 units a second, 0.2 s brings the character from 0.5 to about 1.2, before the face
        // near 1.55.
        L.frames(12);  // 0.2 s: just short of it
        // Set just before the contact, so that a change can be put down to it: breaking the
        // obstacle lifts the block on stacking, and stopping at its face does not.
        L.ctl().blockStacking();
        // Another 0.5 s adds 1.75 units, so an unhindered character ends near 2.95, past the 2.5
        // checked below.
        L.frames(30);
        if (!firing) {
            EXPECT_TRUE(whole(obstacle));
            EXPECT_LT(L.player().position().x, 1.55f) << "stopped at its face";
            EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "0");
            EXPECT_TRUE(L.ctl().stackingBlocked());
        } else {
            EXPECT_FALSE(whole(obstacle));
            EXPECT_GT(L.player().position().x, 2.5f) << "ran on through";
            EXPECT_NEAR(L.body().velocity().x, 3.5f, 1e-4f);
            EXPECT_FALSE(L.ctl().stackingBlocked()) << "stacking is on again";
            EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "1");
        }
    }
}

TEST(DestructibleObstacles, BlocksPushedIntoOneInFireModeBurstOneByOneForACoinEach) {
    FixtureLevel L;
    bs::GameObject& column = L.at("Obstacles/Obstacle_1");
    RunStateForTests::setFiring(L.ctl(), true);
    bs::ParticleSystem& burst = particlesOf(column, "burst");
    const char* names[] = {"vorn0", "vorn1", "vorn2"};
    // Spawned at 8.5, 7.5 and 6.5, so they reach the column in the order of their names.
    for (int k = 0; k < 3; ++k) L.spawnBlock(names[k], {8.5f - 1.0f * float(k), kObstacleLaneY, 0});
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        // Waits for the exact count: if two blocks burst in the same frame, the count would skip a
        // value and the wait would run out.
        ASSERT_TRUE(L.runUntil([&] { return L.pref(keys::Jetons) == k + 1; }, 90));
        EXPECT_EQ(L.blocks().size(), size_t(2 - k));
        EXPECT_TRUE(burst.isPlaying());
        EXPECT_NEAR(column.findChild("burst")->position().x, 9.5f, 0.15f) << "at the block that broke";
        EXPECT_EQ(L.e().findWithTag(tags::Jetons())->require<bs::Label>().text, std::to_string(k + 1));
    }
    EXPECT_TRUE(whole(column)) << "blocks do not break it";
    EXPECT_EQ(L.text("Canvas/scorepannel/Scoretomporaire"), "0");
}

TEST(DestructibleObstacles, ShowTheChosenPlatform) {
    struct Case {
        int ob1;
        const char* sprite;
    };
    for (const Case c : {Case{0, "500"}, Case{507, "507"}}) {
        PrefInts prefs;
        // 0 stands for no stored choice. The level then shows 500 and also stores it, as the last
        // check of the loop confirms.
        if (c.ob1) prefs.push_back({std::string(keys::Ob1), c.ob1});
        FixtureLevel L(prefs);
        EXPECT_EQ(L.at("Obstacles/Obstacle_0").require<bs::SpriteRenderer>().sprite, c.sprite);
        EXPECT_EQ(L.pref(keys::Ob1), c.ob1 ? c.ob1 : 500);
    }
}

TEST(ContactDust, PlaysOnTouchingASurfaceAndStopsOnLeavingAny) {
    FixtureLevel L;
    bs::GameObject& dust = L.e().createObject("dust");
    dust.add<bs::ParticleSystem>();
    auto& p = dust.add<ContactDust>();
    p.ParticleSytemeP = dust;
    bs::GameObject& a = L.at("Terrain/Ground_0");
    bs::GameObject& b = L.at("Hazards/Ground_0");
    L.frames(1);
    bs::ParticleSystem& ps = dust.require<bs::ParticleSystem>();
    // Stopped by hand so that emission seen later can only come from the handlers.
    ps.stop();
    p.onTriggerEnter(L.player());
    EXPECT_FALSE(ps.isEmitting()) << "the character is no surface";
    p.onTriggerEnter(a);
    p.onTriggerEnter(b);
    EXPECT_TRUE(ps.isEmitting());
    // Contacts are not counted: leaving one surface stops the dust even while b is still touched.
    p.onTriggerExit(a);
    EXPECT_FALSE(ps.isEmitting()) << "stopped though it still touches the other";
    for (const char* surface : {"Obstacles/Rock_0", "Obstacles/Obstacle_0"}) {
        p.onTriggerEnter(L.at(surface));
        EXPECT_TRUE(ps.isEmitting()) << surface;
        p.onTriggerExit(L.at(surface));
    }
}

TEST(ContactDust, TheCharacterRaisesDustWhileItRunsOnTheGround) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(30);
    bs::ParticleSystem& dust = L.at("Personnage/dust").require<bs::ParticleSystem>();
    EXPECT_TRUE(dust.isEmitting());
    L.ctl().stackBlock();  // up onto a block: no terrain under the feet
    L.frames(3);
    EXPECT_FALSE(dust.isEmitting());
}

// The cases sit on both ends of the range: 500 and 519 give a colour, 499 and 520 keep the
// scene's. No stored choice gives the colour of 500, and unlike the obstacle this component does
// not store that default.
TEST(LevelColouring, ParticlesTakeTheChosenPlatformsColourOnce) {
    struct Case {
        int ob1;
        bs::Color expected;
    };
    const bs::Color scene{0.3f, 0.6f, 0.9f, 1};
    const Case cases[] = {
        {0, {0.71f, 0.36f, 0.16f, 1}},
        {500, {0.71f, 0.36f, 0.16f, 1}},
        {511, {0.48f, 0.05f, 0.2f, 1}},
        {519, {0.99f, 0.68f, 0.93f, 1}},
        {520, scene},
        {499, scene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ob1);
        auto e = makeEngine();
        if (c.ob1) e->prefs().setInt(keys::Ob1, c.ob1);
        bs::GameObject& o = e->createObject("debris");
        auto& ps = o.add<bs::ParticleSystem>();
        auto& m = o.add<PlatformTint>();
        m.TR = scene;
        e->frame(1.0 / 60);
        EXPECT_EQ(ps.startColor, c.expected);
        EXPECT_EQ(m.TR, c.expected);
        EXPECT_EQ(m.ps.get(), &ps);
        EXPECT_EQ(e->prefs().getInt(keys::Ob1), c.ob1) << "nothing written";
        // A later change of the preference must have no effect, since the choice is made in the
        // first frame.
        e->prefs().setInt(keys::Ob1, 505);
        e->frame(1.0 / 60);
        EXPECT_EQ(ps.startColor, c.expected) << "chosen once, on start";
    }
}

TEST(LevelColouring, ObstacleDebrisAndPlatformBurstsOfTheGamesLevelsTakeIt) {
    Level L(1, {{std::string(keys::Ob1), 511}});
    L.frames(2);
    const bs::Color expected{0.48f, 0.05f, 0.2f, 1};
    // Counted so that the test cannot pass on a level where the loop finds nothing to check.
    int obstacles = 0, platforms = 0;
    for (bs::GameObject* o : L.e().sceneObjects()) {
        if (o->name().starts_with("Obstacle_")) {
            ++obstacles;
            EXPECT_EQ(o->require<bs::SpriteRenderer>().sprite, "511");
            EXPECT_EQ(particlesOf(*o, "debris").startColor, expected) << o->path();
        }
        if (o->name().starts_with("Platform_")) {
            ++platforms;
            EXPECT_EQ(particlesOf(*o, "burst").startColor, expected) << o->path();
        }
    }
    EXPECT_GT(obstacles, 0);
    EXPECT_GT(platforms, 0);
}
