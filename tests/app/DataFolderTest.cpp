// Where the player's data goes: the system's per-user folder, a folder in the
// working folder when the system has none, and one clear line when the
// folder cannot be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "device/DataFolder.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {
// Sets an environment variable, and the working folder, for one test.
struct Env {
    std::string name, old;
    bool had;
    Env(const char* n, const std::string& v) : name(n) {
        const char* o = std::getenv(n);
        had = o != nullptr;
        if (had) old = o;
        setenv(n, v.c_str(), 1);
    }
    ~Env() {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};
struct InFolder {
    fs::path old = fs::current_path();
    explicit InFolder(const fs::path& p) { fs::current_path(p); }
    ~InFolder() { fs::current_path(old); }
};

std::vector<std::string> savesAKey() { return {"--headless", "--frames", "1", "--set", "Jetons=40"}; }
}  // namespace

TEST(DataFolder, ThePlayersDataGoesToTheSystemsPerUserFolder) {
    TempDir d;
    Env xdg("XDG_DATA_HOME", (d.path / "share").string());
    InFolder here(d.path);
    const fs::path chosen = bs::defaultDataFolder();
    // SDL's pref path: the data home, then the organisation and the game.
    EXPECT_EQ(fs::weakly_canonical(chosen), fs::weakly_canonical(d.path / "share" / "blockstep" / "blockstep"));
    EXPECT_TRUE(fs::is_directory(chosen)) << "made on the way";

    const AppResult r = runApp(savesAKey());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(d.path / "share" / "blockstep" / "blockstep" / "prefs.sqlite"));
    EXPECT_FALSE(fs::exists(d.path / "blockstep-data"));
}

TEST(DataFolder, WithoutAPerUserFolderTheDataGoesBesideTheGame) {
    TempDir d;
    { std::ofstream(d / "share") << "a file where the folder should be\n"; }
    Env xdg("XDG_DATA_HOME", (d.path / "share").string());
    InFolder here(d.path);
    EXPECT_EQ(bs::defaultDataFolder(), fs::path("blockstep-data"));

    const AppResult r = runApp(savesAKey());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(d.path / "blockstep-data" / "prefs.sqlite"));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsOneLineNamingItAndTouchesNothing) {
    TempDir d;
    { std::ofstream(d / "taken") << "kept\n"; }
    auto args = savesAKey();
    args.insert(args.end(), {"--data", d / "taken/data"});
    const AppResult r = runApp(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(d / "taken/data" + ": cannot create the data folder"), std::string::npos) << r.err;
    EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    EXPECT_EQ(readFile(d.path / "taken"), "kept\n");
}
