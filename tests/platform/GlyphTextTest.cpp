// Text drawn glyph by glyph from the glyph atlas against SDL_ttf's own
// rendering of the whole string: the same box, the same pixels (but where
// two glyphs' ink overlaps: SDL_ttf keeps the stronger, copies blend).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "render/FontLibrary.h"
#include "render/GlyphAtlas.h"
#include "render/TextLayout.h"
#include "ui/Label.h"

namespace {

struct Case {
    const char* text;
    int px;
    bool bold;
    int outline;
    int wrap;
    bs::TextAlign align;
};

int ttfAlign(bs::TextAlign a) {
    return a == bs::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
           : a == bs::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                       : TTF_WRAPPED_ALIGN_CENTER;
}

Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
    return Uint8(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + ptrdiff_t(y) * s->pitch)[x] >>
                 24);
}

class GlyphText : public ::testing::Test {
protected:
    void SetUp() override {
        if (bs::FontLibrary::shared().regularFile().empty()) GTEST_SKIP() << "no system font";
        target = SDL_CreateRGBSurfaceWithFormat(0, 1200, 400, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_TRUE(renderer) << SDL_GetError();
        atlas = std::make_unique<bs::GlyphAtlas>(renderer);
    }
    void TearDown() override {
        atlas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
    // The block's copies onto a cleared target.
    void draw(const bs::TextBlock& b) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer);
        for (const bs::TextBlock::Quad& q : b.quads) {
            SDL_Rect src{q.image.x, q.image.y, q.image.width, q.image.height};
            if (!q.image.onPage) src.x = src.y = 0;
            const SDL_Rect dst{q.x, q.y, q.image.width, q.image.height};
            SDL_SetTextureBlendMode(q.image.sdl, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer, q.image.sdl, &src, &dst);
        }
        SDL_RenderPresent(renderer);
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<bs::GlyphAtlas> atlas;
    bs::TextLayout layout;
};

TEST_F(GlyphText, LandsWhereSdlTtfDrawsTheWholeString) {
    using A = bs::TextAlign;
    const Case cases[] = {
        {"Score 1234", 40, false, 0, 0, A::Center},
        {"Niveau terminé ! Çà et là, œuvre", 33, true, 0, 0, A::Center},
        {"COINS 000987", 52, true, 3, 0, A::Left},
        {"A long sentence that has to wrap over three lines at least here", 30, false, 0, 420, A::Center},
        {"A long sentence that has to wrap over three lines at least here", 30, false, 0, 420, A::Left},
        {"A long sentence that has to wrap over three lines at least here", 30, true, 2, 424, A::Right},
        {"Averyveryverylongwordwithoutanyspace", 28, false, 0, 300, A::Center},
        {"First line\nsecond, longer line\n\nfourth", 26, false, 0, 0, A::Center},
        {"One line that fits", 24, false, 0, 900, A::Left},
        {"bad \xff\xfe bytes \xc3", 30, false, 0, 0, A::Center},
        {"AVATAR Toy", 61, false, 0, 0, A::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TTF_Font* font = bs::FontLibrary::shared().get(c.px, c.bold, c.outline);
        ASSERT_TRUE(font);
        TTF_SetFontWrappedAlign(font, ttfAlign(c.align));
        SDL_Surface* want = TTF_RenderUTF8_Blended_Wrapped(font, c.text, SDL_Color{255, 255, 255, 255}, Uint32(c.wrap));
        ASSERT_TRUE(want) << TTF_GetError();
        bs::GlyphAtlas::Face* face = atlas->face(c.px, c.bold, c.outline);
        ASSERT_TRUE(face);
        bs::TextBlock got;
        ASSERT_TRUE(layout.build(*atlas, *face, c.text, c.wrap, c.align, got));
        EXPECT_EQ(got.width, want->w);
        EXPECT_EQ(got.height, want->h);
        ASSERT_LE(want->w, target->w);
        ASSERT_LE(want->h, target->h);
        draw(got);
        int ink = 0, off = 0;
        for (int y = 0; y < want->h; ++y)
            for (int x = 0; x < want->w; ++x) {
                const int a = alphaAt(want, x, y), b = alphaAt(target, x, y);
                ink += a > 0;
                off += std::abs(a - b) > 64;
            }
        EXPECT_GT(ink, 0);
        EXPECT_LE(off, ink / 200) << off << " of " << ink << " inked pixels differ";
        SDL_FreeSurface(want);
    }
}

TEST_F(GlyphText, WidthMatchesTtfSizeAndEmptyTextHasNone) {
    for (int px : {9, 17, 24, 40, 61, 97}) {
        TTF_Font* font = bs::FontLibrary::shared().get(px, true, 0);
        bs::GlyphAtlas::Face* face = atlas->face(px, true, 0);
        ASSERT_TRUE(font && face);
        for (const char* s : {"0123456789", "Wave To AV", "élève à Noël", " "}) {
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(font, s, &w, &h), 0);
            EXPECT_EQ(bs::TextLayout::width(*atlas, *face, s), w) << s << " at " << px;
        }
    }
    bs::TextBlock b;
    EXPECT_FALSE(layout.build(*atlas, *atlas->face(20, false, 0), "", 0, bs::TextAlign::Center, b));
    EXPECT_TRUE(b.quads.empty());
}

// A counter counting up renders each digit once per face; after that a new
// number is a layout of glyphs already made.
TEST_F(GlyphText, AChangedTextRendersNoGlyphAgain) {
    bs::GlyphAtlas::Face* face = atlas->face(48, true, 0);
    ASSERT_TRUE(face);
    bs::TextBlock b;
    ASSERT_TRUE(layout.build(*atlas, *face, "0123456789", 0, bs::TextAlign::Right, b));
    const long made = atlas->imagesMade();
    EXPECT_EQ(made, 10);
    for (int n = 0; n < 2000; n += 37) {
        const std::string text = std::to_string(n * 7919);
        ASSERT_TRUE(layout.build(*atlas, *face, text, 0, bs::TextAlign::Right, b));
        EXPECT_EQ(b.quads.size(), text.size());
    }
    EXPECT_EQ(atlas->imagesMade(), made);
    EXPECT_EQ(atlas->pages(), 1);
}

// Many sizes fill the pages; past the cap they are dropped and a layout
// made after that points at live textures only.
TEST_F(GlyphText, PagesPastTheCapAreDroppedAndLayoutsMadeAgain) {
    const uint64_t before = atlas->generation();
    bs::TextBlock b;
    for (int px = 60; px < 400 && atlas->generation() == before; px += 3) {
        bs::GlyphAtlas::Face* face = atlas->face(px, px % 2 == 0, 0);
        ASSERT_TRUE(face);
        layout.build(*atlas, *face, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 0,
                     bs::TextAlign::Left, b);
        EXPECT_LE(atlas->pages(), bs::GlyphAtlas::kMaxPages);
    }
    ASSERT_NE(atlas->generation(), before) << "the pages never reached the cap";
    bs::GlyphAtlas::Face* face = atlas->face(40, false, 0);
    ASSERT_TRUE(layout.build(*atlas, *face, "Score 42", 0, bs::TextAlign::Center, b));
    ASSERT_FALSE(b.quads.empty());
    for (const bs::TextBlock::Quad& q : b.quads) {
        int w = 0, h = 0;
        EXPECT_EQ(SDL_QueryTexture(q.image.sdl, nullptr, nullptr, &w, &h), 0) << SDL_GetError();
    }
}

// Rasterized on another thread before there is a renderer, then put on
// pages: the same pixels as glyphs made as they are drawn, none made twice.
TEST_F(GlyphText, GlyphsRasterizedAheadOnAnotherThreadDrawTheSame) {
    const std::string text = "Accept & Play: 0123 \xc3\xa9t\xc3\xa9";
    auto pixels = [&](bs::GlyphAtlas& a, int outline) {
        bs::GlyphAtlas::Face* face = a.face(40, true, outline);
        bs::TextBlock b;
        EXPECT_TRUE(face && layout.build(a, *face, text, 0, bs::TextAlign::Left, b));
        draw(b);
        const auto* first = static_cast<const Uint32*>(target->pixels);
        return std::vector<Uint32>(first, first + ptrdiff_t(target->h) * target->pitch / 4);
    };
    bs::GlyphAtlas ahead(nullptr);
    std::thread([&] {
        ahead.prepare(40, true, 0, text);
        ahead.prepare(40, true, 3, text);
    }).join();
    EXPECT_EQ(ahead.pages(), 0) << "nothing uploaded without a renderer";
    const long made = ahead.imagesMade();
    EXPECT_GT(made, 0);
    ahead.attach(renderer);
    for (int outline : {0, 3}) EXPECT_EQ(pixels(ahead, outline), pixels(*atlas, outline)) << "outline " << outline;
    EXPECT_EQ(ahead.imagesMade(), made);
    EXPECT_EQ(ahead.pages(), 1);
}

}  // namespace
