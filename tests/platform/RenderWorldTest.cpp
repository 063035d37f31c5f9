// The world pass: sprites through the camera, draw order, hiding, the
// placeholder for a missing sprite.
#include <gtest/gtest.h>

#include "render/Camera.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"
#include "support/RenderWorld.h"
#include "support/TestEngine.h"

using namespace testing_support;
using bs::GameObject;
using Px = bs::Picture::Pixel;

namespace {
bool is(Px p, int r, int g, int b) {
    return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}
}  // namespace

TEST(World, OverlapsAreDrawnBySortingOrderThenDepthThenAge) {
    struct Case {
        const char* what;
        int orderRed, orderBlue;
        float zRed, zBlue;
        bool redFirst;  // created first
        bool redOnTop;
    };
    const Case cases[] = {
        {"higher sorting order on top", 1, 0, 0, 0, true, true},
        {"sorting order beats depth", 0, 1, -5, 5, true, false},
        {"nearer (smaller z) on top", 0, 0, -1, 0, true, true},
        {"farther below", 0, 0, 2, 0, false, false},
        {"same order and depth: newer on top", 0, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        auto e = renderWorld();
        auto make = [&](bool red) {
            auto& s = addSprite(*e, red ? "Red" : "Blue", red ? "red" : "white", {0, 0, red ? c.zRed : c.zBlue});
            s.sortingOrder = red ? c.orderRed : c.orderBlue;
            if (!red) s.color = {0, 0, 1, 1};
        };
        make(c.redFirst);
        make(!c.redFirst);
        const Px p = renderFrame(*e).at(160, 90);
        EXPECT_TRUE(c.redOnTop ? is(p, 255, 0, 0) : is(p, 0, 0, 255)) << c.what;
    }
}

TEST(World, CameraPositionSizeRotationAndScalePlaceTheSprite) {
    auto e = renderWorld();
    // A 2x1 sprite turned a quarter: 1 wide and 2 high on screen.
    auto& s = addSprite(*e, "Bar", "red", {2, 0, 0}, {2, 1});
    s.gameObject().setRotation(90);
    bs::Picture p = renderFrame(*e);
    EXPECT_TRUE(is(p.at(196, 90 - 16), 255, 0, 0)) << "top of the turned bar";
    EXPECT_TRUE(is(p.at(196, 90 + 16), 255, 0, 0));
    EXPECT_TRUE(is(p.at(196 + 14, 90), 0, 0, 0)) << "the turned bar is 1 unit wide";

    // The camera moves right by 2 and sees twice as far: the bar is at the centre, half as big.
    s.gameObject().setRotation(0);
    bs::Camera* cam = bs::Camera::main();
    ASSERT_TRUE(cam);
    cam->gameObject().setPosition({2, 0, -10});
    cam->orthographicSize = 10;
    p = renderFrame(*e);
    EXPECT_TRUE(is(p.at(160, 90), 255, 0, 0));
    EXPECT_TRUE(is(p.at(160 + 8, 90), 255, 0, 0));
    EXPECT_TRUE(is(p.at(160 + 10, 90), 0, 0, 0)) << "2 units at 9 px a unit end 9 px from the centre";
    EXPECT_TRUE(is(p.at(160, 90 + 6), 0, 0, 0));

    // Object scale multiplies the size; a negative scale mirrors without moving it.
    s.gameObject().setLocalScale({-2, 1, 1});
    p = renderFrame(*e);
    EXPECT_TRUE(is(p.at(160 + 17, 90), 255, 0, 0));
    EXPECT_TRUE(is(p.at(160 - 17, 90), 255, 0, 0));
}

TEST(World, DisabledRenderersAndHiddenObjectsDrawNothing) {
    auto e = renderWorld();
    auto& off = addSprite(*e, "Off", "red", {-4, 0, 0});
    off.enabled = false;
    GameObject& parent = e->createObject("Parent");
    GameObject& child = e->createObject("Child", &parent);
    child.setPosition({0, 0, 0});
    child.add<bs::SpriteRenderer>().sprite = "red";
    child.get<bs::SpriteRenderer>()->size = {1, 1};
    parent.setActive(false);
    auto& gone = addSprite(*e, "Gone", "red", {4, 0, 0});
    e->destroy(gone.gameObject());
    bs::Picture p = renderFrame(*e);
    for (int x : {160 - 72, 160, 160 + 72}) EXPECT_TRUE(is(p.at(x, 90), 0, 0, 0)) << x;

    // Shown again, they draw.
    off.enabled = true;
    parent.setActive(true);
    p = renderFrame(*e);
    EXPECT_TRUE(is(p.at(160 - 72, 90), 255, 0, 0));
    EXPECT_TRUE(is(p.at(160, 90), 255, 0, 0));
}

TEST(World, TiledSpriteRepeatsAtItsOwnSizeAndStopsAtItsEdge) {
    auto e = renderWorld();
    e->setScreenSize(1280, 720);  // 72 px a unit
    // "halves" is 64x16 px, red then blue: half a unit by an eighth. Tiled over
    // 1.25 x 0.2 units it repeats red, blue every quarter unit, the last copy cut
    // after its red half; stretched it would be red then blue.
    auto& s = addSprite(*e, "Strip", "halves", {0, 0, 0}, {1.25f, 0.2f});
    s.drawMode = "tiled";
    bs::Picture p = renderFrame(*e);
    const int left = 640 - 45, y = 360;  // 1.25 units = 90 px
    const bool expectRed[] = {true, false, true, false, true};
    for (int q = 0; q < 5; ++q) {
        const Px px = p.at(left + q * 18 + 9, y);
        EXPECT_TRUE(expectRed[q] ? is(px, 255, 0, 0) : is(px, 0, 0, 255)) << "quarter " << q;
    }
    EXPECT_TRUE(is(p.at(640 + 47, y), 0, 0, 0)) << "nothing past the sprite's size";
    EXPECT_TRUE(is(p.at(640, y - 6), 255, 0, 0) || is(p.at(640, y - 6), 0, 0, 255)) << "second row";
    EXPECT_TRUE(is(p.at(640, y + 9), 0, 0, 0));
}

TEST(World, MissingSpriteDrawsThePlaceholderAndWarnsOnce) {
    auto e = renderWorld();
    addSprite(*e, "Ghost", "no_such_sprite_here", {0, 0, 0}, {2, 2});
    addSprite(*e, "Sneaky", "../frame", {4, 0, 0}, {2, 2});
    ::testing::internal::CaptureStderr();
    bs::Picture p = renderFrame(*e);
    renderFrame(*e);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Magenta and black checks, never the tint, wherever the sprite is.
    int magenta = 0, black = 0;
    for (int y = 90 - 16; y < 90 + 16; ++y)
        for (int x = 160 - 16; x < 160 + 16; ++x) {
            magenta += is(p.at(x, y), 255, 0, 255);
            black += is(p.at(x, y), 0, 0, 0);
        }
    EXPECT_GT(magenta, 200);
    EXPECT_GT(black, 200);
    EXPECT_TRUE(is(p.at(160 + 72, 90), 255, 0, 255) || is(p.at(160 + 72, 90), 0, 0, 0))
        << "a name that leaves the folder is not read, and is drawn as missing";
    size_t count = 0;
    for (size_t at = err.find("no_such_sprite_here"); at != std::string::npos;
         at = err.find("no_such_sprite_here", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << err;
    EXPECT_NE(err.find("../frame"), std::string::npos) << err;
}

TEST(World, SpriteChangesByNameTakeEffectOnTheNextFrame) {
    auto e = renderWorld();
    auto& s = addSprite(*e, "Skin", "red", {0, 0, 0});
    EXPECT_TRUE(is(renderFrame(*e).at(160, 90), 255, 0, 0));
    s.setSprite("blue");
    EXPECT_TRUE(is(renderFrame(*e).at(160, 90), 0, 0, 255));
    s.sprite = "white";  // a plain write works as well
    s.color = {1, 1, 0, 1};
    EXPECT_TRUE(is(renderFrame(*e).at(160, 90), 255, 255, 0));
}
