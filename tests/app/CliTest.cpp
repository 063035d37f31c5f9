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
    for (const char* k : {"frame", "time", "timeScale", "scene", "prefs", "objects", "events"})
        EXPECT_TRUE(j.contains(k)) << k;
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
    std::ofstream(d / "assets/scenes/broken.json")
        << "{\"objects\": [\n{\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}]}";
    std::ofstream(d / "script.txt") << "# taps\n1 tap\n3 jump\n";
    std::ofstream(d / "click.txt") << "2 click Nobody Here\n";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const std::string data = d / "data";
    const std::string nowhere = d / "nowhere/build.json";  // the message says where it looked
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames", "zero"}, "--frames"},
        {{"--size", "100by50"}, "--size"},
        {{"--set", "Jetons=lots"}, "--set"},
        {{"--headless", "--data", data, "--assets", d / "assets"},
         "scenes/broken.json: /A: unknown component type 'Nope'"},
        {{"--headless", "--data", data, "--scene", "99"}, "no scene with build index 99"},
        {{"--headless", "--data", data, "--script", d / "script.txt"}, "script.txt:3: unknown event 'jump'"},
        {{"--headless", "--data", data, "--frames", "5", "--script", d / "click.txt"},
         "click.txt:1: no active button named 'Nobody Here'"},
        {{"--headless", "--data", data, "--script", d / "missing.txt"}, "missing.txt: cannot be read"},
        {{"--headless", "--data", data, "--script", d / "hold.txt"}, "hold.txt:1: 'hold' needs a number of frames"},
        {{"--headless", "--data", data, "--script", d / "late.txt"}, "late.txt:1: '2147483647' is not a frame number"},
        {{"--headless", "--data", data, "--script", d / "inf.txt"}, "inf.txt:1: expected screen coordinates"},
        {{"--headless", "--data", data, "--script", d.path}, "is a folder, not a script"},
        {{"--headless", "--data", data, "--assets", d / "nowhere"}, nowhere.c_str()},
        {{"--headless", "--size", "16384x16384", "--screenshot", d / "big.png"},
         "--size: '16384x16384' is larger than"},
        {{"--headless", "--frames", "2147483647"}, "--frames"},
    };
    std::ofstream(d / "hold.txt") << "1 hold 2147483647\n";
    std::ofstream(d / "late.txt") << "2147483647 tap\n";
    std::ofstream(d / "inf.txt") << "1 tap inf 5\n";
    for (const Case& c : cases) {
        const AppResult r = runApp(c.args);
        EXPECT_NE(r.status, 0) << c.says;
        EXPECT_LT(r.status, 128) << "ended by a signal: " << c.says;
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

namespace {
// Plays a sound every frame and notes how many the engine has kept.
class Noisy : public bs::Behaviour {
public:
    BS_TYPE()
    static inline size_t kept = 0;
    void onFrame() override {
        bs::engine().playSound("stack", gameObject());
        kept = bs::engine().events().sounds.size();
    }
};
const bs::TypeInfo& Noisy::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Noisy>("Noisy");
    return t;
}
}  // namespace

// The events behind the dump would grow for as long as the game runs: only a
// run that writes a dump keeps them.
TEST(Replay, DeviceEventsAreKeptOnlyForADump) {
    TempDir d;
    std::ofstream(d / "build.json") << R"({"scenes": ["scenes/noisy.json"]})";
    fs::create_directories(d.path / "scenes");
    std::ofstream(d / "scenes/noisy.json") << R"({"objects": [{"name": "Box", "components": [{"type": "Noisy"}]}]})";
    std::ofstream(d / "script.txt") << "40 dump " << (d / "at40.json") << "\n";
    struct Case {
        const char* name;
        bool dumpAtExit, script;
        size_t kept;
    };
    const Case cases[] = {
        {"no dump", false, false, 0}, {"dump at exit", true, false, 50}, {"dump in the script", false, true, 50}};
    for (const Case& c : cases) {
        app::Options o;
        o.headless = true;
        o.data = d / "data";
        o.assets = d.path;
        o.frames = 50;
        if (c.dumpAtExit) o.dump = d / "end.json";
        if (c.script) o.script = d / "script.txt";
        Noisy::kept = 99;
        ASSERT_EQ(app::run(o, [](bs::Registry& r) { r.add<Noisy>(); }), 0) << c.name;
        EXPECT_EQ(Noisy::kept, c.kept) << c.name;
    }
    EXPECT_EQ(Json::parse(readFile(d / "at40.json"))["events"]["sounds"].size(), 40u);
}
