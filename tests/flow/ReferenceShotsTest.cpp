// Reference images of the screens a player sees most (the start panel, a
// run, game over, level complete and the last level's panel) at 16:9, 19.5:9
// and 4:3. Each frame is drawn by the software renderer, shrunk four times
// (which also evens out anti-aliasing) and compared with the image kept in
// tests/fixtures/reference with a tolerance: a font that hints a little
// differently passes, a panel or a character in another place does not.
// BLOCKSTEP_UPDATE_REFERENCES=1 writes the images anew; look at them before
// committing them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "flow/HudStates.h"
#include "render/SoftwareFrame.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {
constexpr int kShrink = 4;

bs::Picture shrink(const bs::Picture& p) {
    bs::Picture s;
    s.width = p.width / kShrink;
    s.height = p.height / kShrink;
    s.rgba.resize(size_t(s.width) * size_t(s.height) * 4);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    const auto px = p.at(x * kShrink + dx, y * kShrink + dy);
                    sum[0] += px.r, sum[1] += px.g, sum[2] += px.b, sum[3] += px.a;
                }
            for (int c = 0; c < 4; ++c)
                s.rgba[(size_t(y) * size_t(s.width) + size_t(x)) * 4 + size_t(c)] =
                    uint8_t(sum[c] / (kShrink * kShrink));
        }
    return s;
}

void save(const bs::Picture& p, const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    fs::create_directories(file.parent_path());
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << file;
    SDL_FreeSurface(s);
}

// The share of pixels that differ clearly (more than a quarter of the range
// in some channel).
double differing(const bs::Picture& a, const bs::Picture& b) {
    size_t n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto p = a.at(x, y), q = b.at(x, y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 64) ++n;
        }
    return double(n) / double(size_t(a.width) * size_t(a.height));
}
}  // namespace

TEST(ReferenceShots, TheMainScreensLookAsKeptAtEveryAspect) {
    const bool update = std::getenv("BLOCKSTEP_UPDATE_REFERENCES") != nullptr;
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {2340, 1080}, {1440, 1080}}) {
        for (const hud_states::State& s : hud_states::all()) {
            if (s.name != "start" && s.name != "run" && s.name != "gameover" && s.name != "complete" &&
                s.name != "last")
                continue;
            Level L(s.level, s.prefs);
            L.e().setScreenSize(w, h);
            L.frames(2);
            s.reach(L);
            bs::SoftwareFrame f(w, h);
            f.render(L.e());
            const bs::Picture shot = shrink(f.picture());
            const std::string name = s.name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            const fs::path kept = fs::path(FIXTURES_DIR) / "reference" / name;
            if (update) {
                save(shot, kept);
                continue;
            }
            const std::optional<bs::Picture> ref = bs::Picture::load(kept);
            ASSERT_TRUE(ref) << kept << " is missing: run with BLOCKSTEP_UPDATE_REFERENCES=1 and look at it";
            ASSERT_EQ(ref->width, shot.width) << name;
            ASSERT_EQ(ref->height, shot.height) << name;
            const double d = differing(*ref, shot);
            if (d > 0.01) save(shot, fs::temp_directory_path() / "blockstep-reference" / name);
            EXPECT_LE(d, 0.01) << name << ": " << d * 100 << "% of the pixels differ; this run's image is in "
                               << (fs::temp_directory_path() / "blockstep-reference" / name);
        }
    }
}
