// The picture shakes at a death, a broken obstacle and the finish, only when
// the vibration setting is on, and only in the drawing: the camera, the
// character and every body move the same with or without it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "flow/HudStates.h"
#include "level/BreakableObstacle.h"
#include "physics/BoxCollider.h"
#include "render/Camera.h"
#include "render/SoftwareFrame.h"
#include "state/PrefKeys.h"

using namespace testing_support;

namespace {
struct Frame {
    bs::Vec3 character, camera;
    bs::Vec2 shake;
};

// Frames from the moment `cause` acts, with vibration on or off.
std::vector<Frame> record(bool vibration, const std::function<void(Level&)>& cause, int n = 60) {
    Level L(1, {{std::string(state::keys::vibreuronoff), vibration ? 0 : 1}});
    L.frames(2);
    cause(L);
    std::vector<Frame> out;
    const bs::GameObject& cam = L.at("Main Camera");
    for (int i = 0; i < n; ++i) {
        L.frames(1);
        out.push_back({L.player().position(), cam.position(), cam.require<bs::Camera>().shake});
    }
    return out;
}

float largest(const std::vector<Frame>& frames) {
    float m = 0;
    for (const Frame& f : frames) m = std::max({m, std::abs(f.shake.x), std::abs(f.shake.y)});
    return m;
}

void dieAtTheFirstWall(Level& L) {
    L.startRun();
    ASSERT_TRUE(L.runUntil([&] { return L.ctl().isDying(); }, 60 * 12));
}

void breakAnObstacle(Level& L) {
    L.startRun();
    for (bs::GameObject* o : L.e().sceneObjects())
        if (o->get<BreakableObstacle>()) {
            // A projectile in its way, the way fire mode breaks it, with the
            // camera close enough that the shot is on screen.
            const bs::Vec3 at = o->position();
            L.player().setPosition({at.x - 3, 0.5f, -1});
            L.frames(1);
            L.e().instantiate(*L.ctl().Fire, {at.x - 0.6f, at.y, 0});
            ASSERT_TRUE(L.runUntil([&] { return !o->get<bs::BoxCollider>()->enabled(); }, 60));
            return;
        }
    FAIL() << "level 1 has a destructible obstacle";
}
}  // namespace

TEST(ScreenShake, EachCauseShakesThePictureOnlyWithVibrationOnAndSettles) {
    const std::vector<std::pair<const char*, std::function<void(Level&)>>> causes = {
        {"death", dieAtTheFirstWall},
        {"obstacle", breakAnObstacle},
        {"finish", [](Level& L) { hud_states::finish(L); }},
    };
    for (const auto& [name, cause] : causes) {
        const std::vector<Frame> on = record(true, cause), off = record(false, cause);
        EXPECT_GT(largest(on), 0.02f) << name;
        EXPECT_LT(largest(on), 0.25f) << name << ": small";
        EXPECT_EQ(largest(off), 0) << name << " with vibration off";
        EXPECT_EQ(on.back().shake.x, 0) << name << ": over within a second";
        EXPECT_EQ(on.back().shake.y, 0) << name;
        for (size_t i = 0; i < on.size(); ++i) {
            EXPECT_EQ(on[i].character.x, off[i].character.x) << name << " frame " << i;
            EXPECT_EQ(on[i].character.y, off[i].character.y) << name << " frame " << i;
            EXPECT_EQ(on[i].camera.x, off[i].camera.x) << name << " frame " << i;
            EXPECT_EQ(on[i].camera.y, off[i].camera.y) << name << " frame " << i;
        }
        // A fixed curve: the same cause shakes the same way again.
        const std::vector<Frame> again = record(true, cause);
        for (size_t i = 0; i < on.size(); ++i) EXPECT_EQ(again[i].shake.x, on[i].shake.x) << name << " frame " << i;
    }
}

// The shake moves what is drawn: the same frame with and without it differs
// on screen, and where a tap lands in the world does not.
TEST(ScreenShake, OnlyTheDrawingMoves) {
    Level L;
    L.frames(2);
    L.startRun();
    L.frames(30);
    bs::Camera& cam = L.at("Main Camera").require<bs::Camera>();
    const bs::Vec2 tap = cam.screenToWorld({960, 540}, 1920, 1080);
    bs::SoftwareFrame still(1920, 1080), shaken(1920, 1080);
    still.render(L.e());
    cam.shake = {0.15f, 0.1f};
    shaken.render(L.e());
    EXPECT_NE(still.picture().rgba, shaken.picture().rgba);
    EXPECT_EQ(cam.screenToWorld({960, 540}, 1920, 1080).x, tap.x);
    EXPECT_EQ(cam.screenToWorld({960, 540}, 1920, 1080).y, tap.y);
}
