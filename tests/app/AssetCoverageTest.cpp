#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

// What the recipes in docs/recipes.md rely on that no other test would notice.

// A sound the game plays by name (a data file's SoundSource clip, or a clip the
// code names) needs its file in assets/sounds; without it the game plays
// nothing and says so once, which no other test would notice.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void clipsInData(const json& o, std::set<std::string>& out) {
    if (o.is_object()) {
        if (o.value("type", "") == "SoundSource" && o.contains("clip") && o["clip"].is_string())
            out.insert(o["clip"].get<std::string>());
        for (const auto& [k, v] : o.items()) clipsInData(v, out);
    } else if (o.is_array()) {
        for (const json& v : o) clipsInData(v, out);
    }
}

// The literals the code plays: playSound("x", ...), and the named clip constants.
void clipsInCode(const std::string& text, std::set<std::string>& out) {
    static const std::regex kUse(R"re((?:playSound\(|playSound\(h, |Clip\s*=\s*|kClip\s*=\s*)"([a-z]+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), kUse), end; it != end; ++it) out.insert((*it)[1].str());
}

}  // namespace

TEST(SoundClips, EveryClipTheDataOrTheCodePlaysHasItsFile) {
    const fs::path assets(ASSETS_DIR);
    std::set<std::string> data, code;
    for (const char* folder : {"templates", "scenes"})
        for (const auto& e : fs::directory_iterator(assets / folder))
            if (e.path().extension() == ".json") clipsInData(json::parse(std::ifstream(e.path())), data);
    for (const auto& e : fs::recursive_directory_iterator(assets.parent_path() / "src")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        std::stringstream s;
        s << std::ifstream(e.path()).rdbuf();
        clipsInCode(s.str(), code);
    }
    EXPECT_GE(data.size(), 5u) << "the data files were read";
    EXPECT_GE(code.size(), 4u) << "the sources were read";
    for (const auto* set : {&data, &code})
        for (const std::string& clip : *set)
            EXPECT_TRUE(fs::exists(assets / "sounds" / (clip + ".wav")))
                << clip << ".wav is missing from assets/sounds";
}

// A scene file the build list does not name is never loaded, and no level
// test plays it.
TEST(BuildList, NamesEverySceneFile) {
    const fs::path assets(ASSETS_DIR);
    const json list = json::parse(std::ifstream(assets / "build.json"));
    std::set<std::string> listed;
    for (const json& s : list.at("scenes")) listed.insert(s.get<std::string>());
    int scenes = 0;
    for (const auto& e : fs::directory_iterator(assets / "scenes")) {
        if (e.path().extension() != ".json") continue;
        ++scenes;
        EXPECT_TRUE(listed.contains("scenes/" + e.path().filename().string()))
            << e.path().filename().string() << " is not in assets/build.json";
    }
    EXPECT_EQ(scenes, int(listed.size()));
}
