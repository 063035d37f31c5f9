#pragma once
// What the fuzz targets share: a scratch assets folder over the game's own
// templates, levels, sprites and sounds, into which each input is written as
// the file under test, and a fresh headless engine on it for every input.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "base/Errors.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "scene/Scenes.h"
#include "store/PrefStore.h"
#include "support/Recorder.h"

namespace fuzz {
namespace fs = std::filesystem;

inline constexpr double kDt = 1.0 / 60;

inline void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// <tmp>/blockstep-fuzz-<pid>: the game's asset folders linked file by file,
// so a target can add its own file beside them, the given build list and,
// when given, a fixed scenes/fuzz.json that places what is fuzzed.
inline const fs::path& scratch(const std::string& buildList, const char* scene = nullptr) {
    static const fs::path dir = [&] {
        const fs::path assets = BLOCKSTEP_ASSETS;
        const fs::path d = fs::temp_directory_path() / ("blockstep-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(d);
        for (const char* sub : {"scenes", "templates", "levels"}) {
            fs::create_directories(d / sub);
            for (const auto& f : fs::directory_iterator(assets / sub))
                fs::create_symlink(f.path(), d / sub / f.path().filename());
        }
        for (const char* sub : {"sprites", "sounds"})
            if (fs::exists(assets / sub)) fs::create_directory_symlink(assets / sub, d / sub);
        writeFile(d / "build.json", buildList);
        if (scene) writeFile(d / "scenes/fuzz.json", scene);
        return d;
    }();
    return dir;
}

// A headless engine on the scratch folder with every game type (and the
// tests' Recorder, which the fixture seeds use), its build list read.
inline std::unique_ptr<bs::Engine> engine(const fs::path& assets) {
    bs::EngineConfig cfg;
    cfg.assets = assets;
    auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
    app::registerGameTypes(e->registry());
    e->registry().add<testing_support::Recorder>();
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

inline std::string text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
