// Draws cut to the screen: a copy far larger than the screen costs what the
// screen shows, samples the same texels, and leaves no seam between tiles.
#include <gtest/gtest.h>

#include <cmath>

#include "render/Camera.h"
#include "render/CopyClip.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"
#include "support/RenderWorld.h"
#include "support/TestEngine.h"

using namespace testing_support;
using bs::Rect;
using Px = bs::Picture::Pixel;

namespace {
const Rect kScreen{0, 0, 1920, 1080};

bool is(Px p, int r, int g, int b) {
    return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}

// The texel that screen pixel x shows, by the whole copy's own mapping.
float texelAt(Rect src, Rect dst, float x) { return src.x + (x - dst.x) * src.w / dst.w; }
}  // namespace

TEST(CopyClip, AHugeBackdropIsCutToTheScreenAtTheSameScale) {
    // Level 1's backdrop: 512x256 texels stretched to 19200x2880 px, 4020 px left of the screen.
    const Rect src{0, 0, 512, 256}, dst{-4020, -900, 19200, 2880};
    const auto cut = bs::clipCopy(src, dst, kScreen, false, false);
    ASSERT_TRUE(cut);
    const float texel = dst.w / src.w;  // 37.5 px
    EXPECT_GE(cut->dst.x, -texel - 1);
    EXPECT_LE(cut->dst.x, 0);
    EXPECT_GE(cut->dst.x + cut->dst.w, kScreen.w);
    EXPECT_LE(cut->dst.x + cut->dst.w, kScreen.w + texel + 1);
    EXPECT_LE(cut->dst.w * cut->dst.h, 2100.f * 1250.f) << "a screen-sized copy, not a 221 MB one";
    EXPECT_EQ(cut->src.x, std::floor(cut->src.x)) << "whole texels";
    EXPECT_NEAR(cut->dst.w / cut->src.w, texel, 0.1f) << "the same scale";
    // Every screen edge shows the texel the whole copy put there (within a pixel).
    for (float x : {0.f, 960.f, 1919.f})
        EXPECT_NEAR(texelAt(cut->src, cut->dst, x), texelAt(src, dst, x), 1 / texel + 1e-3f) << "x " << x;
}

TEST(CopyClip, WhollyInsideStaysWhollyOutsideGoesFlipsMirror) {
    const Rect src{0, 0, 64, 16};
    const Rect inside{100.3f, 200.7f, 640.5f, 160};
    const auto same = bs::clipCopy(src, inside, kScreen, false, false);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->dst.x, inside.x);
    EXPECT_EQ(same->dst.w, inside.w);
    EXPECT_EQ(same->src.w, src.w);

    for (const Rect off :
         {Rect{-700, 0, 640, 160}, Rect{1920, 0, 640, 160}, Rect{0, 1080, 640, 160}, Rect{0, -160, 640, 160}})
        EXPECT_FALSE(bs::clipCopy(src, off, kScreen, false, false)) << off.x << "," << off.y;

    // Only the right quarter of a 640 px copy shows: texels 48..63 unflipped,
    // mirrored 0..15 when flipped (the left of the texture is drawn on the right).
    const Rect edge{1920 - 160, 0, 640, 160};
    const auto plain = bs::clipCopy(src, edge, kScreen, false, false);
    const auto flipped = bs::clipCopy(src, edge, kScreen, true, false);
    ASSERT_TRUE(plain && flipped);
    EXPECT_EQ(plain->src.x, 0);
    EXPECT_EQ(plain->src.w, 16);
    EXPECT_EQ(flipped->src.x, 48);
    EXPECT_EQ(flipped->src.w, 16);
    EXPECT_EQ(plain->dst.x, edge.x) << "the uncut edge stays where it was";
}

TEST(CopyClip, TurnedCopiesOffScreenAreSkippedByTheirBounds) {
    const Rect b = bs::turnedBounds({0, 0, 100, 20}, 90, {50, 10});
    EXPECT_NEAR(b.x, 40, 1e-3f);
    EXPECT_NEAR(b.y, -40, 1e-3f);
    EXPECT_NEAR(b.w, 20, 1e-3f);
    EXPECT_NEAR(b.h, 100, 1e-3f);
    EXPECT_TRUE(b.overlaps(kScreen));
    EXPECT_FALSE(bs::turnedBounds({-300, 0, 100, 20}, 45, {50, 10}).overlaps(kScreen));
}

namespace {
std::unique_ptr<bs::Engine> world(float camX) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    e->setScreenSize(1280, 720);  // 72 px a unit
    bs::GameObject& cam = e->createObject("Main Camera");
    cam.setPosition({camX, 0, -10});
    cam.add<bs::Camera>().backgroundColor = {0, 0, 0, 1};
    return e;
}
}  // namespace

TEST(CopyClip, AStretchedSpriteFarWiderThanTheScreenShowsItsOwnTexels) {
    // "halves" (red then blue) stretched to 400 units, its seam at world x 0.
    // The camera sits a fraction of a pixel off so every cut lands mid-texel.
    for (const bool flip : {false, true}) {
        auto e = world(0.013f);
        bs::GameObject& o = e->createObject("Backdrop");
        auto& s = o.add<bs::SpriteRenderer>();
        s.sprite = "halves";
        s.size = {400, 4};
        s.flipX = flip;
        const bs::Picture p = renderFrame(*e);
        const int seam = 640 - int(std::lround(0.013f * 72));
        EXPECT_TRUE(flip ? is(p.at(0, 360), 0, 0, 255) : is(p.at(0, 360), 255, 0, 0)) << "flip " << flip;
        // A texel is 450 px wide and filtered: pure a texel's half from the seam, mixed at it.
        EXPECT_TRUE(flip ? is(p.at(seam - 300, 360), 0, 0, 255) : is(p.at(seam - 300, 360), 255, 0, 0));
        EXPECT_TRUE(flip ? is(p.at(seam + 300, 360), 255, 0, 0) : is(p.at(seam + 300, 360), 0, 0, 255));
        EXPECT_NEAR(p.at(seam, 360).r, p.at(seam, 360).b, 12) << "the seam where the whole copy has it";
        EXPECT_TRUE(flip ? is(p.at(1279, 360), 255, 0, 0) : is(p.at(1279, 360), 0, 0, 255));
        EXPECT_TRUE(is(p.at(640, 360 - 150), 0, 0, 0) && is(p.at(640, 360 + 150), 0, 0, 0)) << "stops at its height";
    }
}

TEST(CopyClip, AFloorOfManyTilesLeavesNoSeamAtTheScreenEdges) {
    // 400 units of "red" tiles (an eighth of a unit each) under a camera
    // placed off the pixel grid: every column of the row is red, cut tiles
    // at both edges included.
    for (const float camX : {0.f, 0.37f, 5.0049f, -12.71f}) {
        auto e = world(camX);
        bs::GameObject& o = e->createObject("Floor");
        o.setPosition({3.3f, 0, 0});
        auto& s = o.add<bs::SpriteRenderer>();
        s.sprite = "red";
        s.drawMode = "tiled";
        s.size = {400, 1};
        const bs::Picture p = renderFrame(*e);
        int gaps = 0;
        for (int x = 0; x < 1280; ++x) gaps += !is(p.at(x, 360), 255, 0, 0);
        EXPECT_EQ(gaps, 0) << "camera x " << camX;
    }
}
