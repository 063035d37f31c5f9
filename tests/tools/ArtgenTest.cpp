// The generated art is committed; these tests make sure the committed files
// are exactly what the generator makes, and that the game finds every sprite
// and sound it asks for in the shape it expects.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

#ifndef ARTGEN_EXE
#error "ARTGEN_EXE must name the artgen binary"
#endif
#ifndef ASSETS_DIR
#error "ASSETS_DIR must name the repository's assets folder"
#endif

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
};

// Runs artgen with `args` directly (no shell), stderr captured in a file.
RunResult runArtgen(const std::vector<std::string>& args, const fs::path& scratch) {
    const fs::path errFile = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all{ARTGEN_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    RunResult r;
    const int rc = posix_spawn(&pid, ARTGEN_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    r.stderrText.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return r;
}

std::string readBytes(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::set<std::string> filesIn(const fs::path& dir, const std::string& ext) {
    std::set<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.is_regular_file() && e.path().extension() == ext) names.insert(e.path().filename().string());
    }
    return names;
}

std::uint32_t be32(const std::string& b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

struct PngHeader {
    bool valid = false;
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
};

PngHeader pngHeader(const fs::path& file) {
    const std::string b = readBytes(file);
    PngHeader h;
    if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return h;
    h.valid = true;
    h.width = static_cast<int>(be32(b, 16));
    h.height = static_cast<int>(be32(b, 20));
    h.bitDepth = static_cast<unsigned char>(b[24]);
    h.colourType = static_cast<unsigned char>(b[25]);
    return h;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadRgba(const fs::path& file) {
    SurfacePtr raw(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
    if (!raw) return SurfacePtr(nullptr, &SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
}

template <typename F>
void forEachPixel(const SDL_Surface* s, F&& f) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) f(row + static_cast<std::ptrdiff_t>(x) * 4);
    }
}

// The ground looks a level's legend may name.
constexpr const char* kGroundLooks[] = {"ground_sand", "ground_clay", "ground_basalt", "ground_frost", "ground_moss"};

struct Required {
    std::string name;
    int width;
    int height;
};

// What the game and its scenes ask for, by name and size.
std::vector<Required> requiredSprites() {
    std::vector<Required> r;
    for (int id = 100; id <= 135; ++id) r.push_back({std::to_string(id), 128, 128});
    for (int id = 100; id <= 116; ++id) {
        for (int f = 0; f < 4; ++f) r.push_back({std::to_string(id) + "_a" + std::to_string(f), 128, 128});
    }
    for (int id = 200; id <= 235; ++id) r.push_back({std::to_string(id), 128, 128});
    for (int id = 500; id <= 519; ++id) r.push_back({std::to_string(id), 256, 128});
    for (int id = 600; id <= 625; ++id) r.push_back({std::to_string(id), 128, 128});
    for (const char* n : {"ground", "ground_top", "wall", "rock", "spikes", "saw", "lava"}) r.push_back({n, 128, 128});
    for (const char* n : kGroundLooks) r.push_back({n, 128, 128});
    r.push_back({"beam", 256, 64});
    for (const char* n : {"gate", "finish", "endmarker"}) r.push_back({n, 128, 256});
    for (const char* n : {"particle", "spark", "star", "debris", "smoke"}) r.push_back({n, 64, 64});
    r.push_back({"fireball", 128, 64});
    r.push_back({"fireaura", 192, 192});
    r.push_back({"panel", 128, 128});
    for (const char* n : {"button_green", "button_blue", "button_orange", "button_red", "button_grey"})
        r.push_back({n, 256, 96});
    r.push_back({"button_round", 128, 128});
    for (const char* n : {"icon_sound_on", "icon_sound_off", "icon_vibration_on", "icon_vibration_off", "icon_coin",
                          "icon_gift", "icon_star", "icon_play", "icon_restart", "icon_next", "icon_back", "icon_shop",
                          "icon_settings", "icon_lock", "icon_heart", "icon_fire"}) {
        r.push_back({n, 128, 128});
    }
    for (const char* n : {"sunburst", "giftbox", "giftbox_open"}) r.push_back({n, 256, 256});
    for (const char* n : {"slider_bg", "slider_fill"}) r.push_back({n, 256, 32});
    r.push_back({"white", 4, 4});
    r.push_back({"logo", 512, 256});
    r.push_back({"background_sky", 128, 64});
    r.push_back({"clouds", 2048, 320});
    r.push_back({"hills", 1024, 512});
    return r;
}

// Character colours (red, green, blue) for ids 100 to 135: each character's
// body and its clone block wear this colour.
constexpr std::array<std::array<double, 3>, 36> kCharacterColours{{
    {1, 1, 1},          {0.22, 0.77, 0.77},
    {1, 0.46, 0.7},     {0.96, 0.8, 0.52},
    {1, 0.61, 0},       {0.85, 0.54, 0.93},
    {0.57, 0.46, 0.05}, {0.66, 0.55, 0.27},
    {0.83, 0.68, 0.21}, {0.51, 0.32, 0.13},
    {0.79, 0.18, 0.66}, {0.55, 0.05, 0.46},
    {0.54, 0.2, 0.14},  {0.176, 0.172, 0.172},
    {1, 0.82, 0},       {0.92, 0.22, 0.2},
    {0.72, 0.6, 0.4},   {0.78, 0.78, 0.78},
    {1, 0.63, 0.15},    {0.8, 0.6, 0.4},
    {1, 0.6, 0.6},      {0.95, 0.46, 0.16},
    {1, 0.8, 0.6},      {0.63, 0.42, 0.34},
    {0.61, 0.3, 0.09},  {1, 0.6, 0.4},
    {0.74, 0.7, 0.82},  {1, 0.95, 0.93},
    {1, 0.95, 0.93},    {1, 0.4, 0},
    {0.58, 0.13, 0},    {1, 1, 1},
    {1, 1, 1},          {1, 1, 1},
    {0.72, 0.6, 0.4},   {0.72, 0.6, 0.4},
}};

// Share of the opaque pixels within a few steps of `rgb` (0..1 channels).
double shareOfColour(const SDL_Surface* s, const std::array<double, 3>& rgb) {
    long opaque = 0;
    long match = 0;
    forEachPixel(s, [&](const std::uint8_t* p) {
        if (p[3] < 250) return;
        ++opaque;
        bool near = true;
        for (int k = 0; k < 3; ++k)
            near = near && std::abs(p[k] - static_cast<int>(std::lround(rgb[static_cast<std::size_t>(k)] * 255))) <= 3;
        if (near) ++match;
    });
    return opaque == 0 ? 0.0 : static_cast<double>(match) / static_cast<double>(opaque);
}

class ArtgenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tmp_ = std::make_unique<testing_support::TempDir>();
        scratch_ = tmp_->path;
        result_ = runArtgen({(scratch_ / "out").string()}, scratch_);
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        tmp_.reset();
    }

    static fs::path generated() { return scratch_ / "out"; }
    static fs::path committed() { return fs::path(ASSETS_DIR); }

    static inline std::unique_ptr<testing_support::TempDir> tmp_;
    static inline fs::path scratch_;
    static inline RunResult result_;
};

TEST_F(ArtgenTest, RegeneratesTheCommittedFilesByteForByte) {
    ASSERT_EQ(result_.exitCode, 0) << result_.stderrText;
    const std::pair<const char*, const char*> kinds[] = {{"sprites", ".png"}, {"sprites", ".md"}, {"sounds", ".wav"}};
    for (const auto& [dir, ext] : kinds) {
        const auto made = filesIn(generated() / dir, ext);
        const auto stored = filesIn(committed() / dir, ext);
        EXPECT_EQ(made, stored) << "the " << ext << " files in assets/" << dir
                                << " differ from what artgen makes; run artgen on the assets folder";
        for (const std::string& name : made) {
            if (!stored.count(name)) continue;
            EXPECT_TRUE(readBytes(generated() / dir / name) == readBytes(committed() / dir / name))
                << "assets/" << dir << "/" << name << " is not what artgen makes";
        }
    }
}

TEST_F(ArtgenTest, EveryRequiredSpriteExistsAsRgbaPngOfItsSize) {
    for (const Required& r : requiredSprites()) {
        const fs::path file = committed() / "sprites" / (r.name + ".png");
        const PngHeader h = pngHeader(file);
        ASSERT_TRUE(h.valid) << file << " is missing or not a PNG";
        EXPECT_EQ(h.width, r.width) << r.name;
        EXPECT_EQ(h.height, r.height) << r.name;
        EXPECT_EQ(h.bitDepth, 8) << r.name;
        EXPECT_EQ(h.colourType, 6) << r.name << " has no alpha channel";
    }
}

TEST_F(ArtgenTest, AtlasListsEverySpriteWithItsRealSize) {
    const std::string atlas = readBytes(committed() / "sprites" / "ATLAS.md");
    ASSERT_FALSE(atlas.empty());
    std::map<std::string, std::pair<int, int>> listed;
    const std::regex row(R"(\| `([A-Za-z0-9_]+)` \| (\d+)x(\d+) \|)");
    for (auto it = std::sregex_iterator(atlas.begin(), atlas.end(), row); it != std::sregex_iterator(); ++it) {
        listed[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
    }
    const auto pngs = filesIn(committed() / "sprites", ".png");
    ASSERT_FALSE(pngs.empty());
    for (const std::string& file : pngs) {
        const std::string name = file.substr(0, file.size() - 4);
        const auto found = listed.find(name);
        ASSERT_NE(found, listed.end()) << name << " is not in ATLAS.md";
        const PngHeader h = pngHeader(committed() / "sprites" / file);
        EXPECT_EQ(found->second, std::make_pair(h.width, h.height)) << name;
    }
    for (const auto& [name, size] : listed)
        EXPECT_TRUE(pngs.count(name + ".png")) << "ATLAS.md lists " << name << " with no file";
}

// How far apart two lines of pixels are, on average over the channels: across
// a seam of a tile that repeats well, no further than neighbouring lines inside it.
double lineDistance(const SDL_Surface* s, int a, int b, bool columns) {
    double sum = 0;
    for (int i = 0; i < (columns ? s->h : s->w); ++i) {
        const auto* px = static_cast<const std::uint8_t*>(s->pixels);
        const auto* p = px + (columns ? i * s->pitch + a * 4 : a * s->pitch + i * 4);
        const auto* q = px + (columns ? i * s->pitch + b * 4 : b * s->pitch + i * 4);
        for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
    }
    return sum / (3.0 * (columns ? s->h : s->w));
}

TEST_F(ArtgenTest, GroundsAndWallsTileWithoutASeam) {
    std::vector<std::string> tiles{"ground", "wall"};
    tiles.insert(tiles.end(), std::begin(kGroundLooks), std::end(kGroundLooks));
    for (const std::string& name : tiles) {
        const SurfacePtr s = loadRgba(committed() / "sprites" / (name + ".png"));
        ASSERT_TRUE(s) << name;
        for (bool columns : {true, false}) {
            const int last = (columns ? s->w : s->h) - 1;
            double inside = 0;
            for (int i = 1; i < last; ++i) inside += lineDistance(s.get(), i - 1, i, columns);
            inside /= last - 1;
            EXPECT_LE(lineDistance(s.get(), last, 0, columns), 2 * inside + 2)
                << name << (columns ? ": its right edge does not meet its left" : ": its bottom does not meet its top");
        }
    }
}

TEST_F(ArtgenTest, TintableSpritesAreGreyscale) {
    for (const char* name : {"particle", "spark", "debris", "smoke", "fireball", "white", "slider_fill"}) {
        const SurfacePtr s = loadRgba(committed() / "sprites" / (std::string(name) + ".png"));
        ASSERT_TRUE(s) << name;
        long visible = 0;
        forEachPixel(s.get(), [&](const std::uint8_t* p) {
            if (p[3] == 0) return;
            ++visible;
            EXPECT_LE(std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}), 2)
                << name << " has a coloured pixel";
        });
        EXPECT_GT(visible, 0) << name << " is empty";
    }
    const SurfacePtr white = loadRgba(committed() / "sprites" / "white.png");
    ASSERT_TRUE(white);
    forEachPixel(white.get(), [](const std::uint8_t* p) {
        EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{255, 255, 255, 255}));
    });
}

TEST_F(ArtgenTest, CharactersAndTheirBlocksWearTheCharacterColour) {
    for (int n = 0; n < 36; ++n) {
        const auto& colour = kCharacterColours[static_cast<std::size_t>(n)];
        for (int id : {100 + n, 200 + n}) {
            const SurfacePtr s = loadRgba(committed() / "sprites" / (std::to_string(id) + ".png"));
            ASSERT_TRUE(s) << id;
            // Outline, shading, face and hats take the rest; a sprite in another colour scores near 0.
            EXPECT_GE(shareOfColour(s.get(), colour), 0.12) << "sprite " << id << " is not mainly its character colour";
        }
    }
}

TEST_F(ArtgenTest, IdleFramesDifferFromEachOther) {
    for (int id = 100; id <= 116; ++id) {
        std::set<std::string> frames;
        for (int f = 0; f < 4; ++f)
            frames.insert(
                readBytes(committed() / "sprites" / (std::to_string(id) + "_a" + std::to_string(f) + ".png")));
        EXPECT_EQ(frames.size(), 4u) << "idle frames of " << id << " repeat";
    }
}

TEST_F(ArtgenTest, SoundsAreShortAudibleMonoPcm) {
    const auto wavs = filesIn(committed() / "sounds", ".wav");
    for (const char* needed : {"stack", "die", "coin", "click", "levelcomplete", "fire"}) {
        EXPECT_TRUE(wavs.count(std::string(needed) + ".wav")) << needed;
    }
    for (const std::string& name : wavs) {
        const std::string b = readBytes(committed() / "sounds" / name);
        ASSERT_GE(b.size(), 44u) << name;
        EXPECT_EQ(b.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ") << name;
        EXPECT_EQ(le(b, 20, 2), 1u) << name << " is not PCM";
        EXPECT_EQ(le(b, 22, 2), 1u) << name << " is not mono";
        EXPECT_EQ(le(b, 34, 2), 16u) << name << " is not 16-bit";
        EXPECT_EQ(b.substr(36, 4), "data") << name;
        const std::uint32_t rate = le(b, 24, 4);
        const std::uint32_t bytes = le(b, 40, 4);
        EXPECT_EQ(bytes + 44, b.size()) << name;
        EXPECT_EQ(le(b, 4, 4), b.size() - 8) << name;
        if (name != "music.wav") {
            EXPECT_LE(static_cast<double>(bytes) / 2 / rate, 1.5) << name << " is too long";
        }
        int peak = 0;
        for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
            const auto v = static_cast<std::int16_t>(le(b, i, 2));
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        EXPECT_GT(peak, 8000) << name << " is nearly silent";
    }
}

// The music loops: about a minute, no click where the end meets the start,
// and under every effect, so that the effects stay on top.
TEST_F(ArtgenTest, MusicLoopsWithoutASeamUnderTheEffects) {
    const auto samples = [&](const std::string& name) {
        const std::string b = readBytes(committed() / "sounds" / name);
        std::vector<int> v;
        for (std::size_t i = 44; i + 1 < b.size(); i += 2) v.push_back(static_cast<std::int16_t>(le(b, i, 2)));
        return v;
    };
    const auto loudness = [](const std::vector<int>& v) {
        int peak = 0;
        double sum = 0;
        for (int x : v) {
            peak = std::max(peak, std::abs(x));
            sum += double(x) * x;
        }
        return std::pair<int, double>{peak, std::sqrt(sum / double(std::max<std::size_t>(v.size(), 1)))};
    };
    const std::vector<int> music = samples("music.wav");
    ASSERT_FALSE(music.empty());
    const double seconds = double(music.size()) / 22050;
    EXPECT_GE(seconds, 50);
    EXPECT_LE(seconds, 70);

    // The step from the last sample back to the first is an ordinary one.
    std::vector<int> steps;
    for (std::size_t i = 1; i < music.size(); ++i) steps.push_back(std::abs(music[i] - music[i - 1]));
    std::sort(steps.begin(), steps.end());
    const int seam = std::abs(music.front() - music.back());
    EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << "a click where the loop starts again";

    const auto [musicPeak, musicRms] = loudness(music);
    for (const std::string& name : filesIn(committed() / "sounds", ".wav")) {
        if (name == "music.wav") continue;
        const auto [peak, rms] = loudness(samples(name));
        EXPECT_LT(musicPeak, peak) << name;
        EXPECT_LT(musicRms, rms) << name;
    }
}

TEST_F(ArtgenTest, BadCommandLineFailsWithOneClearError) {
    const RunResult none = runArtgen({}, scratch_);
    EXPECT_NE(none.exitCode, 0);
    EXPECT_NE(none.stderrText.find("usage"), std::string::npos) << none.stderrText;

    const fs::path blocker = scratch_ / "not-a-folder";
    std::ofstream(blocker) << "x";
    const RunResult blocked = runArtgen({blocker.string()}, scratch_);
    EXPECT_NE(blocked.exitCode, 0);
    EXPECT_NE(blocked.stderrText.find(blocker.string()), std::string::npos) << blocked.stderrText;
    EXPECT_EQ(readBytes(blocker), "x") << "a failed run must not touch what is there";
}

}  // namespace
