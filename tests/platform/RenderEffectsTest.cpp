// Particle systems, trails and animators: what they do over frames of game time.
#include <gtest/gtest.h>

#include <fstream>

#include "core/EngineAccess.h"
#include "render/Animator.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "scene/Scenes.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "ui/Image.h"
#include "ui/UiRect.h"

using namespace testing_support;
using bs::GameObject;
namespace fs = std::filesystem;

namespace {
constexpr double kDt = 1.0 / 60;

void frames(bs::Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.frame(kDt);
}

// Set up as a scene file would, before the object joins the scene.
template <class F>
bs::ParticleSystem& emitter(bs::Engine& e, F configure) {
    GameObject& o = bs::EngineAccess::newObject(e, "Sparks", nullptr);
    auto& ps = o.add<bs::ParticleSystem>();
    configure(ps);
    bs::EngineAccess::attachTree(e, o);
    return ps;
}

bs::AnimationClip clip(const char* name, std::vector<bs::AnimationKey> scale, bool loop = false) {
    bs::AnimationClip c;
    c.name = name;
    c.scale = std::move(scale);
    c.loop = loop;
    return c;
}
}  // namespace

TEST(Particles, BurstAndRateEmitWhilePlayingAndLiveOutTheirLives) {
    auto e = makeEngine();
    auto& ps = emitter(*e, [](bs::ParticleSystem& p) {
        p.playOnAwake = false;
        p.looping = false;
        p.duration = 0.5f;
        p.burstCount = 10;
        p.rateOverTime = 60;
        p.startLifetime = {1, 1};
    });
    frames(*e, 5);
    EXPECT_FALSE(ps.isPlaying()) << "nothing before play";
    ps.play();
    frames(*e, 1);
    EXPECT_EQ(ps.particles().size(), 11u) << "the burst and one frame of rate";
    frames(*e, 30);  // half a second: the emission ends
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_NEAR(double(ps.particles().size()), 40, 1);
    frames(*e, 40);  // the burst's particles reach their second
    EXPECT_LT(ps.particles().size(), 40u);
    EXPECT_GT(ps.particles().size(), 0u);
    frames(*e, 40);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.particles().empty());
}

TEST(Particles, StopKeepsLiveParticlesPlayRestartsAndTimeScaleZeroFreezes) {
    auto e = makeEngine();
    auto& ps = emitter(*e, [](bs::ParticleSystem& p) {
        p.looping = true;
        p.rateOverTime = 30;
        p.startSpeed = {1, 1};
        p.direction = 0;
        p.spread = 0;
    });
    frames(*e, 30);  // plays on its own when shown
    const size_t live = ps.particles().size();
    EXPECT_GE(live, 14u);
    ps.play();  // a looping system that plays goes on as it is
    EXPECT_TRUE(ps.isEmitting());

    e->time().timeScale = 0;
    const float x = ps.particles().front().position.x;
    frames(*e, 20);
    EXPECT_EQ(ps.particles().size(), live) << "no emission and no ageing at time scale 0";
    EXPECT_EQ(ps.particles().front().position.x, x);
    e->time().timeScale = 1;

    ps.stop();
    frames(*e, 1);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "stopped, but the particles live on";
    EXPECT_GT(ps.particles().front().position.x, x) << "they move right, along direction 0";

    // A one-shot burst played again while its particles still fly bursts again.
    ps.clear();
    ps.looping = false;
    ps.rateOverTime = 0;
    ps.burstCount = 5;
    ps.play();
    frames(*e, 2);
    ps.play();
    frames(*e, 1);
    EXPECT_EQ(ps.particles().size(), 10u);
}

// A stopped, empty system drops out of the frame walk until play(); others
// released meanwhile must not leave it (or its neighbours) with a stale entry.
TEST(Particles, IdleSystemsWakeOnPlayAfterOthersAreReleased) {
    auto e = makeEngine();
    std::vector<bs::ParticleSystem*> all;
    all.reserve(5);
    for (int i = 0; i < 5; ++i)
        all.push_back(&emitter(*e, [](bs::ParticleSystem& p) {
            p.playOnAwake = false;
            p.looping = false;
            p.rateOverTime = 0;
            p.burstCount = 4;
            p.duration = 0.1f;
            p.startLifetime = {0.2f, 0.2f};
            p.direction = 0;
            p.spread = 0;
        }));
    frames(*e, 3);
    all[4]->play();
    frames(*e, 30);  // the burst lives out its life: idle again
    EXPECT_FALSE(all[4]->isPlaying());

    bs::destroy(all[0]->gameObject());
    bs::destroy(all[2]->gameObject());
    frames(*e, 1);
    for (int i : {4, 3}) {
        bs::ParticleSystem& ps = *all[size_t(i)];
        ps.play();
        frames(*e, 1);
        ASSERT_EQ(ps.particles().size(), 4u) << "system " << i;
        const float x = ps.particles().front().position.x;
        frames(*e, 3);
        EXPECT_GT(ps.particles().front().position.x, x) << "system " << i << " is walked again";
        frames(*e, 30);
        EXPECT_FALSE(ps.isPlaying()) << "system " << i << " lived out its burst";
    }
    EXPECT_FALSE(all[1]->isPlaying());
}

TEST(Particles, StartColourTintsNewParticlesAndHidingClears) {
    auto e = makeEngine();
    auto& ps = emitter(*e, [](bs::ParticleSystem& p) {
        p.rateOverTime = 0;
        p.burstCount = 3;
        p.looping = false;
        p.setStartColor({0.2f, 0.4f, 0.6f, 1});
    });
    frames(*e, 1);
    ASSERT_EQ(ps.particles().size(), 3u);
    for (const auto& p : ps.particles()) EXPECT_EQ(p.color, (bs::Color{0.2f, 0.4f, 0.6f, 1}));
    ps.gameObject().setActive(false);
    EXPECT_TRUE(ps.particles().empty());
    ps.gameObject().setActive(true);  // plays on its own again
    frames(*e, 1);
    EXPECT_EQ(ps.particles().size(), 3u);
}

TEST(Particles, SameSeedSamePathsAndDrawnInTheirColour) {
    auto run = [](bs::Picture* shot) {
        auto e = makeEngine(FIXTURES_DIR "/render");
        e->setScreenSize(320, 180);
        e->createObject("Cam").add<bs::Camera>().backgroundColor = {0, 0, 0, 1};
        auto& ps = emitter(*e, [](bs::ParticleSystem& p) {
            p.burstCount = 40;
            p.rateOverTime = 0;
            p.startSpeed = {0.5f, 2};
            p.startSize = {0.3f, 0.3f};
            p.startColor = {0, 1, 0, 1};
        });
        frames(*e, 20);
        std::vector<bs::Vec2> at;
        for (const auto& p : ps.particles()) at.push_back(p.position);
        if (shot) {
            bs::SoftwareFrame f(320, 180);
            f.render(*e);
            *shot = f.picture();
        }
        return at;
    };
    bs::Picture shot;
    const auto a = run(&shot), b = run(nullptr);
    ASSERT_EQ(a.size(), 40u);
    EXPECT_EQ(a, b);
    int green = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) green += shot.at(x, y).g > 200 && shot.at(x, y).r < 40;
    EXPECT_GT(green, 100);
}

TEST(Trails, RecordThePathFadeAfterTheirTimeAndDrawTheStartColourAtTheHead) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    e->setScreenSize(320, 180);
    e->createObject("Cam").add<bs::Camera>().backgroundColor = {0, 0, 0, 1};
    GameObject& o = e->createObject("Runner");
    auto& t = o.add<bs::Trail>();
    t.time = 0.5f;
    t.startWidth = 0.5f;
    t.startColor = {1, 0, 0, 1};
    t.endColor = {1, 0, 0, 1};
    for (int i = 0; i < 30; ++i) {
        o.setPosition({-4 + 0.1f * float(i), 0, 0});
        e->frame(kDt);
    }
    // Half a second at 60 frames: about 30 points, 0.1 apart.
    EXPECT_GE(t.points().size(), 29u);
    EXPECT_NEAR(t.points().front().position.x, -1.1f, 1e-4f);
    bs::SoftwareFrame f(320, 180);
    f.render(*e);
    const bs::Picture p = f.picture();
    EXPECT_GT(p.at(160 - 18 * 2, 90).r, 200) << "behind the object, on its path";
    EXPECT_LT(p.at(160 - 18 * 2, 90 + 9).r, 10) << "the ribbon is half a unit wide";
    EXPECT_LT(p.at(160 + 18, 90).r, 10) << "nothing ahead of it";

    // Standing still, the old points go after the trail's time; hidden, it forgets.
    frames(*e, 40);
    EXPECT_LE(t.points().size(), 1u);
    o.setActive(false);
    EXPECT_TRUE(t.points().empty());
}

TEST(Animators, TriggerPlaysItsClipThenHoldsTheEndOrGoesOn) {
    auto e = makeEngine();
    GameObject& o = e->createObject("Box");
    auto& a = o.add<bs::Animator>();
    a.clips.push_back(clip("Pop", {{0, 0, 0}, {0.5f, 1.5f, 1.5f}, {1, 1, 1}}));
    a.clips.back().next = "Idle";
    a.clips.push_back(clip("Idle", {{0, 1, 1}, {0.5f, 1.2f, 1.2f}, {1, 1, 1}}, true));
    frames(*e, 2);
    EXPECT_EQ(a.current(), nullptr);
    EXPECT_EQ(o.localScale().x, 1) << "no default clip: nothing plays";
    a.setTrigger("Pop");
    frames(*e, 1);
    EXPECT_EQ(a.current()->name, "Pop");
    EXPECT_NEAR(o.localScale().x, 0, 1e-5);
    frames(*e, 15);  // 0.25 s
    EXPECT_NEAR(o.localScale().x, 0.75f, 1e-3);
    EXPECT_NEAR(o.localScale().y, 0.75f, 1e-3);
    frames(*e, 50);  // past 1 s: on to the looping idle clip
    EXPECT_EQ(a.current()->name, "Idle");
    EXPECT_TRUE(a.isPlaying());
    frames(*e, 240);
    EXPECT_EQ(a.current()->name, "Idle") << "a looping clip goes on";

    a.clips[1].loop = false;
    a.clips[1].next.clear();
    a.setTrigger("Idle");
    frames(*e, 90);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_NEAR(o.localScale().x, 1, 1e-5) << "held at its last key";

    // Unknown triggers are reported and change nothing.
    ::testing::internal::CaptureStderr();
    a.setTrigger("Nope");
    a.setTrigger("Nope");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("Nope"), err.rfind("Nope")) << err;
    EXPECT_NE(err.find("Nope"), std::string::npos);
}

TEST(Animators, DisabledHoldsAndKeepsTheTriggerUnscaledRunsWhileFrozen) {
    auto e = makeEngine();
    GameObject& o = e->createObject("Box");
    auto& a = o.add<bs::Animator>();
    a.clips.push_back(clip("Grow", {{0, 1, 1}, {1, 2, 2}}));
    a.enabled = false;
    a.setTrigger("Grow");
    frames(*e, 30);
    EXPECT_EQ(a.current(), nullptr);
    a.enabled = true;
    frames(*e, 31);
    EXPECT_NEAR(o.localScale().x, 1.5f, 1e-3);
    a.enabled = false;
    frames(*e, 30);
    EXPECT_NEAR(o.localScale().x, 1.5f, 1e-3) << "a disabled animator holds its pose";

    a.enabled = true;
    e->time().timeScale = 0;
    frames(*e, 6);
    EXPECT_NEAR(o.localScale().x, 1.5f, 1e-3) << "game time stands still";
    a.unscaledTime = true;
    frames(*e, 6);
    EXPECT_NEAR(o.localScale().x, 1.6f, 1e-3) << "UI clips can run in real time";
}

TEST(Animators, OffsetsFollowTheObjectFramesSwapSpritesAndUiMovesItsRect) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    GameObject& o = e->createObject("Bob");
    o.setPosition({5, 1, 0});
    auto& sr = o.add<bs::SpriteRenderer>();
    sr.sprite = "red";
    auto& a = o.add<bs::Animator>();
    bs::AnimationClip bob;
    bob.name = "Bob";
    bob.loop = true;
    bob.position = {{0, 0, 0}, {0.5f, 0, 1}, {1, 0, 0}};
    bob.rotation = {{0, 0}, {1, 360}};
    bob.alpha = {{0, 1}, {1, 0}};
    bob.frames = {"red", "white", "blue"};
    bob.frameRate = 3;
    a.clips.push_back(bob);
    a.defaultClip = "Bob";
    frames(*e, 31);  // 0.5 s into the clip
    EXPECT_NEAR(o.position().y, 2, 1e-3);
    EXPECT_NEAR(o.rotation(), 180, 0.1);
    EXPECT_NEAR(sr.color.a, 0.5f, 1e-3);
    EXPECT_EQ(sr.sprite, "white");
    // The game moves the object: the clip goes on from there, without drift.
    o.setPosition({10, 1, 0});
    for (int loop = 0; loop < 3; ++loop) frames(*e, 60);
    EXPECT_NEAR(o.position().x, 10, 1e-4);
    EXPECT_NEAR(o.position().y, 1, 1e-3);

    // On a UI element, position keys move its rect (reference pixels, y down).
    GameObject& ui = e->createObject("Badge");
    auto& r = ui.add<bs::UiRect>();
    r.position = {100, 100};
    ui.add<bs::Image>();
    auto& ua = ui.add<bs::Animator>();
    bs::AnimationClip slide;
    slide.name = "In";
    slide.position = {{0, -300, 0}, {1, 0, 0}};
    ua.clips.push_back(slide);
    ua.setTrigger("In");
    frames(*e, 2);
    EXPECT_NEAR(r.position.x, 100 - 300 + 300.f / 60, 1e-2);
    frames(*e, 60);
    EXPECT_NEAR(r.position.x, 100, 1e-3);
}

TEST(Animators, ClipsInSceneFilesAreCheckedWithTheFileAndPlace) {
    const testing_support::TempDir tmp;
    const fs::path& dir = tmp.path;
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "build.json") << R"({"scenes": ["scenes/a.json"]})";
    struct Case {
        const char* clips;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"name": "A", "scale": [[0, 1], [0.5, 2], [0.2, 1]]}])", "keys must be in time order"},
        {R"([{"name": "A", "alpha": [[0, 1, 2]]}])", "expected [time, value]"},
        {R"([{"name": "A", "wobble": []}])", "unknown key 'wobble'"},
        {R"([{"name": "A", "next": "B"}])", "next clip 'B'"},
        {R"([{"name": "A"}, {"name": "A"}])", "two clips of that name"},
        {R"([{"name": "A", "loop": true}])", "a looping clip needs"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "scenes/a.json")
            << R"({"objects": [{"name": "Hud", "children": [{"name": "Gift", "components": [{"type": "Animator", "clips": )"
            << c.clips << "}]}]}]}";
        auto e = makeEngine(dir.string().c_str());
        e->scenes().readBuildList();
        try {
            e->scenes().loadNow(0);
            ADD_FAILURE() << "accepted " << c.clips;
        } catch (const bs::DataError& err) {
            const std::string m = err.what();
            EXPECT_NE(m.find("scenes/a.json"), std::string::npos) << m;
            EXPECT_NE(m.find("/Hud/Gift"), std::string::npos) << m;
            EXPECT_NE(m.find("Animator.clips"), std::string::npos) << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << m;
        }
    }
}
