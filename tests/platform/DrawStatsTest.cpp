// What a drawn frame costs, as the renderer counts it (draw calls, texture
// switches, screens blended), and tints baked into textures of their own
// drawing what colour modulation drew.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"
#include "support/RenderWorld.h"
#include "support/RunApp.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UiRect.h"

using namespace testing_support;

namespace {
// Drawn at depth 0, named as its image.
bs::SpriteRenderer& sprite(bs::Engine& e, const char* image, bs::Vec2 at, bs::Vec2 size, bs::Color c = {1, 1, 1, 1}) {
    return addSprite(e, image, image, {at.x, at.y, 0}, size, c);
}

// A UI image at a rect of the canvas's 1920x1080 reference (a sixth of it on
// the 320x180 screen), centred on the screen.
bs::Image& uiImage(bs::Engine& e, bs::GameObject& canvas, const char* image, bs::Vec2 size, bs::Color c) {
    bs::GameObject& o = e.createObject(image, &canvas);
    o.add<bs::UiRect>().size = size;
    auto& im = o.add<bs::Image>();
    im.sprite = image;
    im.color = c;
    return im;
}
}  // namespace

TEST(DrawStats, CopiesInARowOfOneTextureAreOneCallAndOnlyBlendedPixelsCount) {
    struct Drawn {
        const char* sprite;
        bs::Color tint;
    };
    struct Case {
        const char* what;
        std::vector<Drawn> sprites;  // drawn left to right, in creation order
        float alpha;
        int drawCalls, switches;
        double blended;  // screens
    };
    // Small sprites share an atlas page, tinted ones too (baked onto it); the
    // placeholder of a missing sprite is a texture of its own.
    const Drawn white{"white", {1, 1, 1, 1}}, red{"red", {1, 1, 1, 1}}, pink{"white", {1, 0.5f, 0.5f, 1}},
        missing{"no_such_sprite", {1, 1, 1, 1}};
    // Each sprite is 2x2 units: 36x36 px of a 320x180 screen.
    const double one = 36.0 * 36.0 / (320.0 * 180.0);
    const Case cases[] = {
        {"one texture, opaque", {white, white, white, white}, 1, 1, 1, 0},
        {"sprites and a baked tint of one page taking turns", {white, red, pink, red}, 1, 1, 1, 0},
        {"a page and a texture of its own taking turns", {white, missing, white, missing}, 1, 4, 4, 0},
        {"two runs", {white, red, missing, missing}, 1, 2, 2, 0},
        {"see-through copies blend", {white, white, red}, 0.5f, 1, 1, 3 * one},
    };
    for (const Case& c : cases) {
        auto e = renderWorld();
        for (size_t i = 0; i < c.sprites.size(); ++i) {
            bs::Color tint = c.sprites[i].tint;
            tint.a = c.alpha;
            sprite(*e, c.sprites[i].sprite, {-6 + 3 * float(i), 0}, {2, 2}, tint);
        }
        e->frame(1.0 / 60);
        EXPECT_EQ(e->drawStats().framesDrawn, 0) << c.what << ": nothing drawn yet";
        renderFrame(*e);
        const bs::DrawStats& d = e->drawStats();
        EXPECT_EQ(d.drawCalls, c.drawCalls) << c.what;
        EXPECT_EQ(d.textureSwitches, c.switches) << c.what;
        EXPECT_NEAR(d.screensBlended, c.blended, 1e-3) << c.what;
        EXPECT_EQ(d.framesDrawn, 1) << c.what;
    }
}

TEST(DrawStats, AFullScreenSeeThroughSpriteIsOneScreenBlended) {
    auto e = renderWorld();
    sprite(*e, "white", {0, 0}, {40, 20}, {1, 1, 1, 0.5f});  // past every edge: cut to the screen
    e->frame(1.0 / 60);
    renderFrame(*e);
    EXPECT_NEAR(e->drawStats().screensBlended, 1.0, 1e-3);
}

// More tints than are baked: the ones past the cap are modulated as before;
// every one draws channel * tint / 255, as SDL's modulation does.
TEST(BakedTints, EveryTintDrawsTheColourModulationDrew) {
    auto e = renderWorld();
    constexpr int kCols = 10, kRows = 8;
    static_assert(kCols * kRows > int(bs::Renderer::kMaxBakedTints));
    struct Cell {
        int x, y;
        int r, g, b;
    };
    std::vector<Cell> cells;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            const int n = j * kCols + i;
            const bs::Color c{float(n) / 80, 1 - float(n) / 80, 0.5f, 1};
            const bs::Vec2 at{-5.4f + 1.2f * float(i), -4.2f + 1.2f * float(j)};
            sprite(*e, "white", at, {1, 1}, c);
            auto ch = [](float v) { return 255 * int(bs::Renderer::channel(v)) / 255; };
            cells.push_back({160 + int(at.x * 18), 90 - int(at.y * 18), ch(c.r), ch(c.g), ch(c.b)});
        }
    e->frame(1.0 / 60);
    const bs::Picture p = renderFrame(*e);
    for (const Cell& c : cells) {
        const auto px = p.at(c.x, c.y);
        EXPECT_LE(std::abs(px.r - c.r), 1) << c.x << "," << c.y;
        EXPECT_LE(std::abs(px.g - c.g), 1) << c.x << "," << c.y;
        EXPECT_LE(std::abs(px.b - c.b), 1) << c.x << "," << c.y;
    }
}

TEST(DrawStats, TheDumpShowsTheScreenshotsFrameAndZerosWithoutOne) {
    TempDir d;
    for (bool shot : {false, true}) {
        std::vector<std::string> args = {"--headless", "--data", d / "data", "--scene",     "1",
                                         "--frames",   "3",      "--dump",   d / "out.json"};
        if (shot) args.insert(args.end(), {"--screenshot", d / "shot.png"});
        const AppResult r = runApp(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json render = nlohmann::json::parse(readFile(d / "out.json"))["render"];
        EXPECT_EQ(render["framesDrawn"], shot ? 1 : 0);
        if (shot) {
            EXPECT_GT(render["drawCalls"].get<int>(), 0);
            EXPECT_GT(render["textureSwitches"].get<int>(), 0);
            EXPECT_GT(render["screensBlended"].get<double>(), 0);
        } else {
            EXPECT_EQ(render["drawCalls"], 0);
        }
    }
}

// A backdrop behind full-width opaque art is drawn only above it; art that
// leaves a side open, or can be seen through, hides nothing.
TEST(DrawStats, ABackdropIsCutWhereOpaqueArtAcrossTheScreenHidesIt) {
    struct Case {
        const char* what;
        float groundWidth, groundAlpha;
        double blended;  // screens: the half-transparent backdrop's visible part, plus a see-through ground
    };
    // The ground covers the bottom half: 5 units of the 10 in view (2 px of margin kept).
    const double half = (90.0 + 2.0) / 180.0;
    const Case cases[] = {
        {"across the screen", 40, 1, half},
        {"short of the left edge", 16, 1, 1},
        {"see-through", 40, 0.5f, 1 + 0.5},
    };
    for (const Case& c : cases) {
        auto e = renderWorld();
        auto& sky = sprite(*e, "white", {0, 0}, {40, 20}, {0.4f, 0.6f, 1, 0.5f});
        sky.sortingOrder = -10;
        sprite(*e, "red", {c.groundWidth == 40 ? 0.f : 2.f, -2.5f}, {c.groundWidth, 5}, {1, 1, 1, c.groundAlpha});
        e->frame(1.0 / 60);
        const bs::Picture p = renderFrame(*e);
        EXPECT_NEAR(e->drawStats().screensBlended, c.blended, 0.02) << c.what;
        // What shows is the same either way: sky above, ground below.
        EXPECT_GT(p.at(160, 40).b, 100) << c.what;
        if (c.groundAlpha == 1) {
            EXPECT_EQ(p.at(300, 170).r, 255) << c.what;
        }
    }
}

// An opaque UI image over the whole screen hides the world and the elements
// drawn before it: none of them is drawn. What shows is the same.
TEST(DrawStats, AnOpaquePanelOverTheWholeScreenHidesWhatIsDrawnBeforeIt) {
    struct Case {
        const char* what;
        bs::Vec2 panel;  // reference pixels
        float panelAlpha;
        int drawCalls;
        double blended;  // screens
    };
    // Draws: blended ones of the one atlas page run together; the opaque
    // panel between them is a call of its own. The element on top: 240x180
    // reference pixels, 40x30 on screen.
    const double top = 40.0 * 30.0 / (320.0 * 180.0);
    const double under = 0.25;  // the element below the panel: a quarter of the screen
    const Case cases[] = {
        {"opaque, the whole screen", {1920, 1080}, 1, 2, top},
        {"opaque, short of the edges", {1800, 1080}, 1, 3, 1 + under + top},
        {"see-through", {1920, 1080}, 0.5f, 1, 1 + under + 1 + top},
    };
    for (const Case& c : cases) {
        auto e = renderWorld();
        sprite(*e, "blue", {0, 0}, {40, 20}, {1, 1, 1, 0.5f});  // a whole screen of world, blended
        bs::GameObject& canvas = e->createObject("Canvas");
        canvas.add<bs::Canvas>();
        uiImage(*e, canvas, "red", {960, 540}, {1, 1, 1, 0.5f});
        uiImage(*e, canvas, "white", c.panel, {1, 1, 1, c.panelAlpha});
        uiImage(*e, canvas, "blue", {240, 180}, {1, 1, 1, 0.5f});
        e->frame(1.0 / 60);
        const bs::Picture p = renderFrame(*e);
        const bs::DrawStats& d = e->drawStats();
        EXPECT_EQ(d.drawCalls, c.drawCalls) << c.what;
        EXPECT_NEAR(d.screensBlended, c.blended, 0.01) << c.what;
        if (c.panelAlpha == 1 && c.panel.x == 1920) {
            EXPECT_EQ(p.at(100, 60).g, 255) << c.what << ": the panel, white over where the red element is";
            EXPECT_EQ(p.at(5, 60).b, 255) << c.what;
            EXPECT_LT(p.at(160, 90).r, 200) << c.what << ": the element over it, blue on white";
        } else {
            EXPECT_LT(p.at(5, 60).r + p.at(5, 60).g, 2 * 255) << c.what << ": the world shows at the edge";
        }
    }
}
