// Screenshots: the software path, byte for byte the same on every run, and
// the pixels of a small fixture scene where they should be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "render/Picture.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;
namespace fs = std::filesystem;
using Px = bs::Picture::Pixel;

namespace {

bool close(Px a, Px b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
bool yellow(Px p) { return p.r > 200 && p.g > 200 && p.b < 90; }

AppResult shoot(const TempDir& d, const std::string& file, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless",   "--assets", std::string(FIXTURES_DIR) + "/render",
                                     "--data",       d / "data", "--size",
                                     "320x180",      "--frames", "30",
                                     "--screenshot", file};
    args.insert(args.end(), extra.begin(), extra.end());
    return runApp(args);
}
}  // namespace

TEST(Screenshot, FixtureFrameRepeatsByteForByteAndShowsEachPart) {
    TempDir d;
    const AppResult a = shoot(d, d / "a.png"), b = shoot(d, d / "b.png");
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    const std::string pa = readFile(d / "a.png"), pb = readFile(d / "b.png");
    ASSERT_FALSE(pa.empty());
    EXPECT_EQ(pa, pb) << "two runs of the same scene gave different screenshots";

    const auto pic = bs::Picture::load(d / "a.png");
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->width, 320);
    ASSERT_EQ(pic->height, 180);
    // 18 px to a unit: the red sprite spans x 34..70, y 36..72; the green-tinted white one x 106..142.
    const Px bg{0, 0, 51, 255};
    EXPECT_TRUE(close(pic->at(52, 54), {255, 0, 0, 255}));
    EXPECT_TRUE(close(pic->at(36, 38), {255, 0, 0, 255}));
    EXPECT_TRUE(close(pic->at(31, 54), bg)) << "the sprite is larger than its size";
    EXPECT_TRUE(close(pic->at(124, 54), {0, 255, 0, 255}));
    EXPECT_TRUE(close(pic->at(88, 54), bg));
    // The image filled to 0.5 from the left: x 200..240 magenta, 240..280 not.
    EXPECT_TRUE(close(pic->at(202, 45), {255, 0, 255, 255}));
    EXPECT_TRUE(close(pic->at(237, 45), {255, 0, 255, 255}));
    EXPECT_TRUE(close(pic->at(243, 45), bg));
    EXPECT_TRUE(close(pic->at(278, 45), bg));
    // The label's yellow glyphs lie inside its rectangle (x 160..320, y 119..169) and nowhere else.
    int inside = 0, outside = 0;
    for (int y = 0; y < pic->height; ++y)
        for (int x = 0; x < pic->width; ++x) {
            if (!yellow(pic->at(x, y))) continue;
            (x >= 160 && y >= 119 && y < 169 ? inside : outside)++;
        }
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
    // The particles and the trail drew something on the background.
    int lit = 0;
    for (int y = 100; y < 180; ++y)
        for (int x = 0; x < 160; ++x) lit += !close(pic->at(x, y), bg, 0);
    EXPECT_GT(lit, 30);
}

TEST(Screenshot, ScriptEventTakesTheFrameItNames) {
    TempDir d;
    {
        std::ofstream(d / "s.txt") << "# two pictures of one run\n1 screenshot " << (d / "early.png")
                                   << "\n30 screenshot " << (d / "late.png") << "\n";
    }
    const AppResult r = shoot(d, d / "last.png", {"--script", d / "s.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The last frame is frame 30, so the screenshot of frame 30 is the same picture.
    EXPECT_EQ(readFile(d / "late.png"), readFile(d / "last.png"));
    EXPECT_NE(readFile(d / "early.png"), readFile(d / "late.png")) << "particles and trail move between frames";
}

TEST(Screenshot, UnwritableFileIsOneClearErrorAndKeepsWhatWasThere) {
    TempDir d;
    AppResult r = shoot(d, d / "missing-folder/x.png");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("missing-folder/x.png"), std::string::npos) << r.err;

    // A folder in the way of the target: the write fails and the folder is untouched.
    fs::create_directories(d.path / "taken.png" / "inside");
    r = shoot(d, d / "taken.png");
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(fs::is_directory(d.path / "taken.png" / "inside"));
    EXPECT_FALSE(fs::exists(d.path / "taken.png.tmp"));
}
