// artgen: draws every sprite and synthesises every sound of the game.
//   artgen <assets-dir>   writes <assets-dir>/sprites/*.png, ATLAS.md and <assets-dir>/sounds/*.wav
// Output is byte-for-byte the same on every run.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "Atlas.h"
#include "Families.h"
#include "PngFile.h"
#include "WavFile.h"

namespace fs = std::filesystem;

namespace {

void makeDir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) throw std::runtime_error(dir.string() + ": cannot create folder");
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error(file.string() + ": cannot open for writing");
    f << text;
    if (!f) throw std::runtime_error(file.string() + ": write failed");
}

int run(const fs::path& out) {
    using namespace artgen;
    SpriteSet sprites;
    addCharacters(sprites);
    addCloneBlocks(sprites);
    addPlatforms(sprites);
    addPickups(sprites);
    addTerrain(sprites);
    addHazards(sprites);
    addMarkers(sprites);
    addParticles(sprites);
    addUiShapes(sprites);
    addIcons(sprites);
    addRewards(sprites);
    addLogo(sprites);
    addBackdrops(sprites);
    const std::vector<Sound> sounds = makeSounds();

    const fs::path spriteDir = out / "sprites";
    const fs::path soundDir = out / "sounds";
    makeDir(spriteDir);
    makeDir(soundDir);

    std::set<std::string> seen;
    for (const SpriteGroup& g : sprites.groups()) {
        for (const Sprite& s : g.sprites) {
            if (!seen.insert(s.name).second) throw std::logic_error("sprite " + s.name + " drawn twice");
            savePng(s.image, spriteDir / (s.name + ".png"));
        }
    }
    for (const Sound& s : sounds) saveWav(s.samples, soundDir / (s.name + ".wav"));
    writeText(spriteDir / "ATLAS.md", atlasMarkdown(sprites, sounds));
    std::printf("artgen: wrote %zu sprites and %zu sounds to %s\n", seen.size(), sounds.size(), out.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <assets-dir>\n");
        return 2;
    }
    try {
        return run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
