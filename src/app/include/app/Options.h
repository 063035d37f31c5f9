#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A --set KEY=VALUE: 7 is an int, 7.5f a float, "text" a string.
struct PrefSetting {
    enum class Type { Int, Float, String } type = Type::Int;
    std::string key;
    int32_t i = 0;
    float f = 0;
    std::string s;
};

// Frame numbers (--frames, script events, hold lengths) stay below this, so
// a frame plus a hold never overflows; a million seconds at 60 fps is plenty.
constexpr int kMaxFrames = 60'000'000;
// The largest screen: 4K-wide and a tablet's height. Frame and screenshot
// memory grow with the area (about 1 GB at 4096x2304, 3.6 GB at 7680x4320).
constexpr int kMaxScreenWidth = 4096;
constexpr int kMaxScreenHeight = 2304;

struct Options {
    bool headless = false;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> assets;
    int scene = 0;
    int frames = -1;  // -1: until the window closes (headless: one frame)
    int fps = 60;
    int width = 1920;
    int height = 1080;
    uint64_t seed = 1;
    bool seedGiven = false;  // --seed was on the command line
    std::vector<PrefSetting> sets;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dump;
    std::optional<std::filesystem::path> screenshot;
    bool adaptiveScale = false;                   // in a window, the world's pixel ratio follows the frame times
    bool autoplay = false;                        // the bot plays (docs/autoplay.md)
    std::optional<std::filesystem::path> record;  // every pointer event, as a script
    bool help = false;
};

// Parses the command line; a bad argument throws bs::DataError with one clear line.
Options parseOptions(int argc, const char* const* argv);
PrefSetting parsePrefSetting(const std::string& text);
extern const char* const kUsage;

}  // namespace app
