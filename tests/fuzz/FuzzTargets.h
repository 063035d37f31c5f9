#pragma once
// One input of each fuzz target, as the libFuzzer programs run it and as the
// test suite replays the saved regressions. Each returns whether the input was
// taken (false: refused with a DataError, the expected end of bad data); any
// other exception or a crash is a finding.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "app/Dump.h"
#include "app/Script.h"

namespace fuzz {

// Scene files through the real loader: read, build, resolve, activate, a few
// frames of every hook, then the dump of what came of it.
inline bool sceneInput(const std::string& input) {
    const auto& dir = scratch("scene", R"({"scenes": ["scenes/fuzz.json"]})");
    writeFile(dir / "scenes/fuzz.json", input);
    auto e = engine(dir);
    if (!loadAndRun(*e, 0, 3)) return false;
    (void)app::makeDump(*e).dump(2, ' ', false, bs::Json::error_handler_t::replace);
    return true;
}

// Template files through the real loader: a scene places two copies, so the
// template is read, built, copied and each copy wired and run for a frame.
inline bool templateInput(const std::string& input) {
    const auto& dir = scratch("template", R"({"scenes": ["scenes/fuzz.json"]})",
                              R"({"name": "T", "objects": [{"name": "A", "template": "Fuzz"},)"
                              R"( {"name": "B", "template": "Fuzz", "position": [2, 0]}]})");
    writeFile(dir / "templates/Fuzz.json", input);
    return loadAndRun(*engine(dir), 0, 1);
}

// Text-map layouts expanded into a scene through the real loader, with the
// game's own templates behind the legend, then a few frames of physics.
inline bool layoutInput(const std::string& input) {
    const auto& dir = scratch("layout", R"({"scenes": ["scenes/fuzz.json"]})",
                              R"({"name": "L", "layouts": [{"name": "Terrain", "file": "levels/fuzz.txt"}]})");
    writeFile(dir / "levels/fuzz.txt", input);
    return loadAndRun(*engine(dir), 0, 3);
}

// Replay scripts parsed and applied to level 1 of the game: pointer events,
// holds and clicks on real buttons. Dumps and screenshots are parsed but not
// taken: the fuzzer must not write files wherever an input names.
inline bool scriptInput(const std::string& input) {
    constexpr int kMaxFrames = 240;  // enough to reach the start button and a few taps
    const auto& dir = scratch("script", R"({"scenes": ["scenes/menu.json", "scenes/level1.json"]})");
    std::optional<app::Script> script;
    try {
        script = app::Script::parseText(input, "fuzz.txt");
    } catch (const bs::DataError&) {
        return false;
    }
    auto e = engine(dir);
    try {
        e->scenes().loadNow(1);
        const int frames = std::min(script->lastFrame() + 1, kMaxFrames);
        for (int k = 1; k <= frames; ++k) {
            script->applyInput(k, *e);
            e->frame(kDt);
        }
    } catch (const bs::DataError&) {
        return false;
    }
    return true;
}

inline std::string text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
