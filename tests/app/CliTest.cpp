#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "support/RunApp.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace testing_support;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;


TEST(CommandLine, DumpHasEveryFieldAndRepeatsByteForByte) {
    TempDir d1, d2;
    const std::vector<std::string> common = {"--headless", "--scene", "0", "--frames", "60", "--seed", "7"};
    auto args = [&](const TempDir& d) {
        auto a = common;
        a.insert(a.end(), {"--data", d / "data", "--dump", d / "out.json"});
        return a;
    };
    const AppResult r1 = runApp(args(d1)), r2 = runApp(args(d2));
    ASSERT_EQ(r1.status, 0) << r1.err;
    ASSERT_EQ(r2.status, 0) << r2.err;
    const std::string a = readFile(d1 / "out.json"), b = readFile(d2 / "out.json");
    EXPECT_EQ(a, b);
    const Json j = Json::parse(a);
    for (const char* k : {"frame", "time", "timeScale", "scene", "prefs", "objects", "events"}) EXPECT_TRUE(j.contains(k)) << k;
    EXPECT_EQ(j["frame"], 60);
    EXPECT_EQ(j["scene"]["index"], 0);
    EXPECT_TRUE(j["scene"]["name"].is_string());
    ASSERT_FALSE(j["objects"].empty());
    for (const Json& o : j["objects"])
        for (const char* k : {"name", "tag", "active", "position", "behaviours"}) EXPECT_TRUE(o.contains(k)) << k;
    for (const char* k : {"vibrations", "sounds", "urls"}) EXPECT_TRUE(j["events"][k].is_array()) << k;
    EXPECT_NEAR(j["time"].get<double>(), 1.0, 1e-9);
}

TEST(CommandLine, SetWritesTypedPreferencesThatPersist) {
    TempDir d;
    AppResult r = runApp({"--headless", "--data", d / "data", "--set", "Jetons=40", "--set", "Speed=2.5f", "--set",
                          "detector=\"vorn 3\"", "--set", "Neg=-7"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = runApp({"--headless", "--data", d / "data", "--dump", d / "out.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json prefs = Json::parse(readFile(d / "out.json"))["prefs"];
    EXPECT_EQ(prefs["Jetons"], 40);
    EXPECT_TRUE(prefs["Jetons"].is_number_integer());
    EXPECT_FLOAT_EQ(prefs["Speed"].get<float>(), 2.5f);
    EXPECT_TRUE(prefs["Speed"].is_number_float());
    EXPECT_EQ(prefs["detector"], "vorn 3");
    EXPECT_EQ(prefs["Neg"], -7);
}

TEST(CommandLine, BadInputGivesOneClearLineAndAFailingStatus) {
    TempDir d;
    fs::create_directories(d.path / "assets" / "scenes");
    std::ofstream(d / "assets/build.json") << R"({"scenes": ["scenes/broken.json"]})";
    std::ofstream(d / "assets/scenes/broken.json") << "{\"objects\": [\n{\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}]}";
    std::ofstream(d / "script.txt") << "# taps\n1 tap\n3 jump\n";
    std::ofstream(d / "click.txt") << "2 click Nobody Here\n";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const std::string data = d / "data";
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames", "zero"}, "--frames"},
        {{"--size", "100by50"}, "--size"},
        {{"--set", "Jetons=lots"}, "--set"},
        {{"--headless", "--data", data, "--assets", d / "assets"}, "scenes/broken.json: /A: unknown component type 'Nope'"},
        {{"--headless", "--data", data, "--scene", "99"}, "no scene with build index 99"},
        {{"--headless", "--data", data, "--script", d / "script.txt"}, "script.txt:3: unknown event 'jump'"},
        {{"--headless", "--data", data, "--frames", "5", "--script", d / "click.txt"},
         "click.txt:1: no active button named 'Nobody Here'"},
        {{"--headless", "--data", data, "--script", d / "missing.txt"}, "missing.txt: cannot be read"},
    };
    for (const Case& c : cases) {
        const AppResult r = runApp(c.args);
        EXPECT_NE(r.status, 0) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << "expected: " << c.says << "\ngot: " << r.err;
        EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    }
}

TEST(Replay, ScriptClicksButtonsAndDumpsAtItsFrame) {
    TempDir d;
    std::ofstream(d / "script.txt") << "2 click Go   # the button in the canvas\n4 dump " << (d / "at4.json") << "\n";
    app::Options o;
    o.headless = true;
    o.data = d / "data";
    o.assets = FIXTURES_DIR "/engine";
    o.frames = 6;
    o.script = d / "script.txt";
    o.dump = d / "end.json";
    hookLog().clear();
    ASSERT_EQ(app::run(o, [](bs::Registry& r) { r.add<Recorder>(); }), 0);
    const Json at4 = Json::parse(readFile(d / "at4.json")), end = Json::parse(readFile(d / "end.json"));
    EXPECT_EQ(at4["frame"], 4);
    EXPECT_EQ(end["frame"], 6);
    const Json* root = nullptr;
    for (const Json& obj : end["objects"])
        if (obj["name"] == "Root") root = &obj;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ((*root)["behaviours"]["Recorder"]["clicks"], 3);
    EXPECT_EQ((*root)["behaviours"]["Recorder"]["target"], "Root/Child/Leaf");
    EXPECT_EQ(logged("3:root:click3").size(), 1u) << "pressed at frame 2, released and clicked at frame 3";
}
