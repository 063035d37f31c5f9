// Small sprites packed onto atlas pages: every sprite keeps its own pixels
// and border, and sprites drawn in no order of size share a page.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "render/TextureAtlas.h"

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr solid(int w, int h, uint32_t argb) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, argb);
    return s;
}

struct SoftwareTarget {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    ~SoftwareTarget() { SDL_DestroyRenderer(renderer); }
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};
}  // namespace

// Tall and short sprites taking turns, as a level first draws them: one
// shelf for each height keeps them on one page (filling rows in turn took a
// second page for the same sprites), and each reads back as its own colour,
// border included.
TEST(TextureAtlas, SpritesOfMixedHeightsShareAPageAndKeepTheirPixels) {
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    bs::TextureAtlas atlas(target.renderer, 64);
    struct Placed {
        bs::Texture texture;
        uint32_t colour;
    };
    std::vector<Placed> placed;
    for (int round = 0; round < 2; ++round) {
        const uint32_t big = 0xFF000000u | uint32_t(0x10 + round);
        placed.push_back({atlas.place(solid(30, 30, big).get(), true), big});
        for (int i = 0; i < 8; ++i) {
            const uint32_t small = 0xFF000000u | uint32_t(round + 1) << 16 | uint32_t(i + 1) << 8;
            placed.push_back({atlas.place(solid(6, 6, small).get(), true), small});
        }
    }
    EXPECT_EQ(atlas.pages(), 1);
    for (const Placed& p : placed) {
        const bs::Texture& t = p.texture;
        ASSERT_TRUE(t && t.onPage);
        EXPECT_GE(t.x - 1, 0);
        EXPECT_GE(t.y - 1, 0);
        EXPECT_LE(t.x + t.width + 1, 64);
        EXPECT_LE(t.y + t.height + 1, 64);
        SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 0);
        SDL_RenderClear(target.renderer);
        const SDL_Rect withBorder{t.x - 1, t.y - 1, t.width + 2, t.height + 2};
        const SDL_Rect to{0, 0, withBorder.w, withBorder.h};
        SDL_RenderCopy(target.renderer, t.sdl, &withBorder, &to);
        for (int y = 0; y < to.h; ++y)
            for (int x = 0; x < to.w; ++x)
                ASSERT_EQ(target.at(x, y), p.colour) << "sprite at " << t.x << "," << t.y << " pixel " << x << "," << y;
    }
}

TEST(TextureAtlas, LargeOrOtherFormatSurfacesGetTexturesOfTheirOwn) {
    SoftwareTarget target;
    bs::TextureAtlas atlas(target.renderer);
    EXPECT_FALSE(atlas.place(solid(bs::TextureAtlas::kLargest + 1, 8, 0xFFFFFFFFu).get(), true));
    EXPECT_FALSE(atlas.place(solid(8, bs::TextureAtlas::kLargest + 1, 0xFFFFFFFFu).get(), true));
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888), &SDL_FreeSurface);
    EXPECT_FALSE(atlas.place(rgba.get(), true));
    EXPECT_FALSE(atlas.place(nullptr, true));
    EXPECT_EQ(atlas.pages(), 0);
    EXPECT_TRUE(atlas.place(solid(bs::TextureAtlas::kLargest, bs::TextureAtlas::kLargest, 0xFFFFFFFFu).get(), true));
}
