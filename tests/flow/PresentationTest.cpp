// What the player sees around the panels: seamless nine-sliced frames, the
// character clear of the PLAY button, the level number, the last level's
// finale, no level HUD on the start scene, a world that goes on past what the
// camera reaches, and the sounds of the HUD through the sound setting.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/HudStates.h"
#include "physics/BoxCollider.h"
#include "render/Camera.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"
#include "sprites/SpriteLibrary.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Ui.h"

using namespace testing_support;

namespace {
const std::vector<std::pair<int, int>> kAspects{{1920, 1080}, {2340, 1080}, {1440, 1080}};

bs::Rect characterOnScreen(Level& L, int w, int h) {
    const bs::Camera& cam = L.at("Main Camera").require<bs::Camera>();
    const bs::Vec3 p = L.player().position();
    const bs::Vec2 lo = cam.worldToScreen({p.x - 0.3f, p.y + 0.3f}, w, h);
    const bs::Vec2 hi = cam.worldToScreen({p.x + 0.3f, p.y - 0.3f}, w, h);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

// At a screen size where the slices land between pixels, the face of a
// panel has no line of another colour where two slices meet.
TEST(Presentation, NineSlicedPanelsHaveNoSeams) {
    Level L;
    L.e().setScreenSize(1366, 768);
    L.frames(2);
    L.hud().GameOver();
    bs::SoftwareFrame f(1366, 768);
    f.render(L.e());
    const bs::Picture pic = f.picture();
    const bs::Rect r = L.e().ui().rectOf(L.at("HUD/Gameoverpannel/window"));
    const float rim = 30 * L.e().ui().scaleOf(L.at("HUD/Gameoverpannel/window"));
    auto cream = [&](int x, int y) {
        const auto p = pic.at(x, y);
        return p.r > 200 && p.g > 190 && p.b > 170;
    };
    // A row and a column through the face, across both seams each way, away
    // from the labels and buttons.
    const int row = int(r.y + r.h * 0.3f), col = int(r.x + r.w * 0.08f);
    for (int x = int(r.x + rim); x < int(r.x + r.w - rim); ++x) EXPECT_TRUE(cream(x, row)) << "seam at x = " << x;
    for (int y = int(r.y + rim); y < int(r.y + r.h - rim); ++y) EXPECT_TRUE(cream(col, y)) << "seam at y = " << y;
}

TEST(Presentation, TheCharacterStandsClearOfThePlayButtonAndTheLevelNumberShows) {
    for (auto [w, h] : kAspects) {
        Level L(2);
        L.e().setScreenSize(w, h);
        L.frames(3);
        EXPECT_FALSE(characterOnScreen(L, w, h).overlaps(L.e().ui().rectOf(L.at("HUD/startpanel/startgame"))))
            << w << "x" << h;
        EXPECT_TRUE(L.shown("HUD/progress/levelnumber"));
        EXPECT_EQ(L.text("HUD/progress/levelnumber"), "LEVEL 2");
        L.startRun();
        L.frames(10);
        EXPECT_TRUE(L.shown("HUD/progress/levelnumber")) << "during the run too";
    }
}

TEST(Presentation, TheLastLevelSaysTheGameIsDoneAndLeadsBackWithoutTheLevelHud) {
    Level L(lastLevel());
    L.frames(2);
    hud_states::finish(L);
    ASSERT_TRUE(L.shown("HUD/NextLevel"));
    EXPECT_TRUE(L.shown("HUD/NextLevel/window/finale"));
    EXPECT_FALSE(L.shown("HUD/NextLevel/window/levels")) << "no \"N -> N+1\": there is no next level";
    EXPECT_FALSE(L.shown("HUD/NextLevel/window/loadnextlevel"));
    ASSERT_TRUE(L.shown("HUD/NextLevel/window/loadfirstlevel"));
    const auto& button = L.at("HUD/NextLevel/window/loadfirstlevel").require<bs::Button>();
    ASSERT_TRUE(L.runUntil([&] { return button.interactable; }, 120)) << "once the coins have landed";
    const bs::Rect b = L.e().ui().rectOf(L.at("HUD/NextLevel/window/loadfirstlevel"));
    L.e().input().down({b.x + b.w / 2, b.y + b.h / 2});
    L.frames(1);
    L.e().input().up({b.x + b.w / 2, b.y + b.h / 2});
    L.frames(3);
    EXPECT_EQ(L.e().scenes().currentIndex(), 0);
    EXPECT_FALSE(L.at("HUD").shown()) << "the old level-complete panel does not cover the start scene";
}

// Where the character comes to rest past the finish, the ground, the hills
// and the sky still fill the view at every aspect.
TEST(Presentation, TheWorldGoesOnPastWhatTheCameraReaches) {
    for (int level = 1; level <= lastLevel(); ++level)
        for (auto [w, h] : kAspects) {
            Level L(level);
            L.e().setScreenSize(w, h);
            L.frames(2);
            hud_states::finish(L);
            L.frames(240);
            const bs::Camera& cam = L.at("Main Camera").require<bs::Camera>();
            const float right = cam.screenToWorld({float(w), 0}, w, h).x;
            float groundEnd = -1e9f;
            L.e().forEachWithTag(tags::Groundup(), [&](bs::GameObject& g) {
                const auto* c = g.get<bs::BoxCollider>();
                if (c) groundEnd = std::max(groundEnd, g.position().x + c->size().x / 2);
            });
            EXPECT_GT(groundEnd, right + 1) << "level " << level << " at " << w << "x" << h;
            const bs::GameObject& hills = L.at("Background/Hills");
            EXPECT_GT(hills.position().x + hills.require<bs::SpriteRenderer>().size.x / 2, right + 1);
            // The sky keeps its picture's shape.
            const bs::SpriteRenderer& sky = L.at("Main Camera/Sky").require<bs::SpriteRenderer>();
            EXPECT_FLOAT_EQ(sky.size.x / sky.size.y, 2.f) << "background_sky is 128x64";
        }
}

// The pickups' own sounds are the fire pickup tests'.
TEST(Presentation, HudSoundsPlayThroughTheSoundSetting) {
    for (int off : {0, 1}) {
        Level L(1, {{std::string(state::keys::sononoff), off}, {std::string(state::keys::Rewarded), 2}});
        L.frames(2);
        L.startRun();
        L.hud().addscore1();
        hud_states::finish(L);
        L.frames(60 * 5);
        const int on = off == 0 ? 1 : 0;
        EXPECT_EQ(L.sounds("gate"), on);
        EXPECT_EQ(L.sounds("levelcomplete"), on);
        EXPECT_EQ(L.sounds("reward"), on) << "the gift box opens";
    }
}
