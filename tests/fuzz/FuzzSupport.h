#pragma once
// What the fuzz targets share: a scratch assets folder over the game's own
// templates, levels, sprites and sounds, into which each input is written as
// the file under test, and a fresh headless engine on it for every input.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "core/Engine.h"
#include "scene/Scenes.h"
#include "support/TestEngine.h"

namespace fuzz {
namespace fs = std::filesystem;

inline constexpr double kDt = 1.0 / 60;

inline void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// <tmp>/blockstep-fuzz-<pid>, removed when the process ends.
struct ScratchRoot {
    fs::path dir = fs::temp_directory_path() / ("blockstep-fuzz-" + std::to_string(::getpid()));
    ScratchRoot() { fs::remove_all(dir); }
    ~ScratchRoot() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// <root>/<target>: the game's asset folders linked file by file, so a target
// can add its own file beside them, the given build list and, when given, a
// fixed scenes/fuzz.json that places what is fuzzed. Made once per target.
inline const fs::path& scratch(const std::string& target, const std::string& buildList, const char* scene = nullptr) {
    static ScratchRoot root;
    static std::map<std::string, fs::path> made;
    if (auto it = made.find(target); it != made.end()) return it->second;
    const fs::path assets = ASSETS_DIR;
    const fs::path d = root.dir / target;
    for (const char* sub : {"scenes", "templates", "levels"}) {
        fs::create_directories(d / sub);
        for (const auto& f : fs::directory_iterator(assets / sub))
            fs::create_symlink(f.path(), d / sub / f.path().filename());
    }
    for (const char* sub : {"sprites", "sounds"})
        if (fs::exists(assets / sub)) fs::create_directory_symlink(assets / sub, d / sub);
    writeFile(d / "build.json", buildList);
    if (scene) writeFile(d / "scenes/fuzz.json", scene);
    return made.emplace(target, d).first->second;
}

// The tests' engine (every game type and the Recorder, which the fixture
// seeds use) on the scratch folder, its build list read.
inline std::unique_ptr<bs::Engine> engine(const fs::path& assets) {
    auto e = testing_support::makeEngine(assets.c_str());
    e->scenes().readBuildList();
    return e;
}

// Loads the scene and runs a few frames; bad data ends as a DataError, which
// is the expected way to refuse it. False when it was refused.
inline bool loadAndRun(bs::Engine& e, int index, int frames) {
    try {
        e.scenes().loadNow(index);
        for (int k = 0; k < frames; ++k) e.frame(kDt);
        return true;
    } catch (const bs::DataError&) {
        return false;
    }
}

}  // namespace fuzz
