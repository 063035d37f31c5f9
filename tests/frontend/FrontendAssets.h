#pragma once
// A throwaway assets folder for the start scene and the loader: the game's own
// start scene (assets/scenes/menu.json) at build index 0, then the fixture
// levels 1 to 3. One level can be swapped for a big scene that takes many
// frames to load, to see what the loading screens do while they wait.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "scene/Scenes.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Ui.h"

namespace frontend_test {

namespace fs = std::filesystem;

inline constexpr double kDt = 1.0 / 60;
inline constexpr int kSlowRoots = 600;  // about 150 frames of loading

struct FrontendAssets {
    testing_support::TempDir tmp;
    fs::path dir = tmp.path;

    explicit FrontendAssets(int slowLevel = 0) {
        fs::copy(FIXTURES_DIR "/frontend", dir, fs::copy_options::recursive);
        fs::copy_file(ASSETS_DIR "/scenes/menu.json", dir / "scenes" / "menu.json");
        fs::create_directories(dir / "templates");
        for (const char* t : {"SaveNotice.json", "LevelButton.json"})
            fs::copy_file(fs::path(ASSETS_DIR "/templates") / t, dir / "templates" / t);
        if (fs::exists(ASSETS_DIR "/sprites")) fs::create_directory_symlink(ASSETS_DIR "/sprites", dir / "sprites");
        std::ofstream(dir / "build.json")
            << R"({"scenes": ["scenes/menu.json", "scenes/level1.json", "scenes/level2.json", "scenes/level3.json"]})";
        if (slowLevel > 0) {
            std::ofstream f(dir / "scenes" / ("level" + std::to_string(slowLevel) + ".json"));
            f << "{\"name\": \"Level" << slowLevel << "\", \"objects\": [{\"name\": \"Ground\"}";
            for (int i = 0; i < kSlowRoots; ++i)
                f << ",\n{\"name\": \"Crate" << i << "\", \"position\": [" << i << ", 0]}";
            f << "]}";
        }
    }
};

// An engine on those assets with the scene of that build index running.
inline std::unique_ptr<bs::Engine> startAt(const FrontendAssets& a, int index) {
    auto e = testing_support::makeEngine(a.dir.c_str());
    e->scenes().readBuildList();
    e->scenes().loadNow(index);
    return e;
}

inline bs::Vec2 centreOf(bs::Engine& e, const char* path) {
    bs::GameObject* o = e.findByPath(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    const bs::Rect r = e.ui().rectOf(*o);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// A finger down in one frame and up in the next, as a player taps.
inline void tapAt(bs::Engine& e, bs::Vec2 at) {
    e.input().down(at);
    e.frame(kDt);
    e.input().up(at);
    e.frame(kDt);
}
inline void tap(bs::Engine& e, const char* path) { tapAt(e, centreOf(e, path)); }

inline const std::string& labelText(bs::Engine& e, const char* path) {
    return e.findByPath(path)->get<bs::Label>()->text;
}

inline std::string loadingText(int percent) { return "Loading... " + std::to_string(percent) + "%"; }

}  // namespace frontend_test
