// SDL's memory as the renderer installs it (before SDL allocates anything):
// freed blocks kept per size class and given out again, so a steady software
// frame (blended triangles, turned copies: each a temporary surface inside
// SDL) takes nothing from the heap.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "core/EngineAccess.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/SdlMemory.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "support/TestEngine.h"

using namespace testing_support;

TEST(SdlMemory, FreedBlocksComeBackInTheirClassAndKeepContentOnGrowth) {
    ASSERT_TRUE(bs::sdlMemoryStats().installed);
    void* a = SDL_malloc(100);
    void* b = SDL_malloc(100);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    SDL_free(a);
    EXPECT_EQ(SDL_malloc(112), a) << "same class (97 to 112 bytes), last freed first";
    void* other = SDL_malloc(20);
    EXPECT_NE(other, a);
    // Past 256 bytes classes are quarter octaves: 4500 and 5100 share 4097 to 5120, 5200 does not.
    void* big = SDL_malloc(4500);
    SDL_free(big);
    EXPECT_EQ(SDL_malloc(5100), big);
    void* bigger = SDL_malloc(5200);
    EXPECT_NE(bigger, big);
    SDL_free(bigger);

    auto* p = static_cast<unsigned char*>(SDL_malloc(40));
    for (int i = 0; i < 40; ++i) p[i] = static_cast<unsigned char>(i * 7);
    for (size_t n : {48u, 3000u, 200000u, 90000000u}) {  // within a class, across, past the largest class
        p = static_cast<unsigned char*>(SDL_realloc(p, n));
        ASSERT_NE(p, nullptr) << n;
        for (int i = 0; i < 40; ++i) ASSERT_EQ(p[i], static_cast<unsigned char>(i * 7)) << "moved to " << n;
        std::memset(p + 40, 0xee, n - 40);
    }
    SDL_free(p);
    auto* z = static_cast<unsigned char*>(SDL_calloc(300, 4));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 1200; ++i) ASSERT_EQ(z[i], 0) << i;
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr) << "an overflowing count gives nothing";
    for (void* q : {a, b, other, big, static_cast<void*>(z)}) SDL_free(q);
}

// A decoded PNG passes through SDL once: its large block goes back to the
// heap when asked, while the small blocks a frame reuses stay kept.
TEST(SdlMemory, LargeKeptBlocksGoBackToTheHeapAndSmallOnesStay) {
    void* large = SDL_malloc(size_t(300) << 10);
    void* small = SDL_malloc(1000);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    SDL_free(large);
    SDL_free(small);
    const size_t kept = bs::sdlMemoryStats().keptBytes;
    const size_t back = bs::handBackKeptBlocks(size_t(256) << 10);
    EXPECT_GE(back, size_t(300) << 10);
    EXPECT_EQ(bs::sdlMemoryStats().keptBytes, kept - back);
    EXPECT_EQ(bs::handBackKeptBlocks(size_t(256) << 10), 0u) << "nothing large is left";
    void* again = SDL_malloc(1000);
    EXPECT_EQ(again, small) << "the small block was kept";
    SDL_free(again);
}

TEST(SdlMemory, ASteadySoftwareFrameTakesNothingFromTheHeap) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    bs::GameObject& cam = e->createObject("Main Camera");
    cam.setPosition({0, 0, -10});
    cam.add<bs::Camera>();
    // Blended triangles (particles, a trail) and turned and mirrored copies:
    // what SDL's software renderer draws through temporary surfaces.
    bs::GameObject& o = bs::EngineAccess::newObject(*e, "Sparks", nullptr);
    auto& ps = o.add<bs::ParticleSystem>();
    ps.rateOverTime = 200;
    ps.startLifetime = {1, 1};
    bs::EngineAccess::attachTree(*e, o);
    bs::GameObject& runner = e->createObject("Runner");
    runner.add<bs::Trail>();
    for (int i = 0; i < 4; ++i) {
        bs::GameObject& s = e->createObject("Block");
        s.setPosition({float(i) - 2, 1, 0});
        s.setRotation(float(20 * i + 10));
        auto& sr = s.add<bs::SpriteRenderer>();
        sr.sprite = "white";
        sr.flipX = i % 2 == 1;
        sr.color = {1, 1, 1, 0.7f};
    }
    for (int i = 0; i < 30; ++i) {
        runner.setPosition({float(i) * 0.1f, 0, 0});
        e->frame(1.0 / 60);
    }
    bs::SoftwareFrame f(640, 360);
    for (int i = 0; i < 3; ++i) f.render(*e);
    const long before = bs::sdlMemoryStats().heapAllocations;
    for (int i = 0; i < 5; ++i) f.render(*e);
    EXPECT_EQ(bs::sdlMemoryStats().heapAllocations, before);
    EXPECT_GE(e->drawStats().sdlDraws, 6) << "four turned copies, the particles and the trail";
}
