// Every input the fuzzers once crashed on, replayed through its target as the
// fuzz programs run it, without libFuzzer: each ends taken or refused with a
// DataError, never a crash or another exception. A sound seed of each target
// is taken, so the harness itself is known to reach the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
}  // namespace

TEST(FuzzRegressions, EveryInputIsTakenOrRefusedCleanly) {
    struct Target {
        const char* name;
        bool (*run)(const std::string&);
        fs::path seed;
    };
    const fs::path assets = ASSETS_DIR;
    const Target targets[] = {{"scene", fuzz::sceneInput, assets / "scenes/menu.json"},
                              {"template", fuzz::templateInput, assets / "templates/Platform.json"},
                              {"layout", fuzz::layoutInput, assets / "levels/level1.txt"},
                              {"script", fuzz::scriptInput, fs::path(FIXTURES_DIR) / "replays/level1.txt"}};
    const fs::path regressions = fs::path(FIXTURES_DIR).parent_path() / "fuzz/regressions";
    for (const Target& t : targets) {
        EXPECT_TRUE(t.run(read(t.seed))) << t.name << ": the seed " << t.seed << " was refused";
        int inputs = 0;
        for (const auto& f : fs::directory_iterator(regressions / t.name)) {
            EXPECT_NO_THROW((void)t.run(read(f.path()))) << t.name << ": " << f.path().filename();
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << "no regression inputs for " << t.name;
    }
}
