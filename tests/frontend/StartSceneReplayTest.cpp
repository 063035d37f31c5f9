#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/FrontendAssets.h"
#include "support/DumpObjects.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;
using Json = nlohmann::ordered_json;

TEST(StartSceneReplay, ThePlayCommandOpensOnThePrivacyGate) {
    TempDir d;
    const AppResult r = runApp({"--headless", "--data", d / "data", "--frames", "120", "--dump", d / "out.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(readFile(d / "out.json"));
    EXPECT_EQ(j["scene"]["index"], 0);
    EXPECT_EQ(j["scene"]["name"], "Menu");
    const Json* panel = dumpObject(j, "PrivacyPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ((*panel)["active"], true);
    for (const char* button : {"showprivacy", "showterms", "acceptprivacy"}) {
        const Json* b = dumpObject(j, button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_EQ((*b)["interactable"], true) << button;
    }
    EXPECT_TRUE(j["prefs"].empty());
}

TEST(StartSceneReplay, FirstLaunchAcceptsThenLaterLaunchesResumeStraightAway) {
    frontend_test::FrontendAssets a;
    TempDir d;
    std::ofstream(d / "accept.txt") << "10 click acceptprivacy\n";
    std::ofstream(d / "peek.txt") << "1 dump " << (d / "first.json") << "\n";
    const std::vector<std::string> common = {"--headless",   "--data",   d / "data", "--assets",
                                             a.dir.string(), "--frames", "200"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = common;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };

    AppResult r = runApp(with({"--script", d / "accept.txt", "--dump", d / "one.json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json one = Json::parse(readFile(d / "one.json"));
    EXPECT_EQ(one["scene"]["index"], 1);
    EXPECT_EQ(one["prefs"]["Privacy"], 1);
    EXPECT_EQ(one["prefs"]["currentscene0"], 1);
    ASSERT_EQ(one["events"]["vibrations"].size(), 1u);
    EXPECT_EQ(one["events"]["vibrations"][0]["ms"], 20);
    // Released at frame 11: 99 waits of one frame each (the last ends in the
    // frame that reaches 98 % and finds the small level ready: 100 %), then the level.
    EXPECT_EQ(one["events"]["vibrations"][0]["frame"], 11 + 99 + 1);

    // The next launch goes straight to the level the player left off at.
    r = runApp(with({"--set", "currentscene0=3", "--script", d / "peek.txt", "--dump", d / "two.json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json first = Json::parse(readFile(d / "first.json")), two = Json::parse(readFile(d / "two.json"));
    EXPECT_EQ(first["scene"]["index"], 0);
    EXPECT_EQ((*dumpObject(first, "PrivacyPanel"))["active"], false);
    EXPECT_EQ(two["scene"]["index"], 3);
    EXPECT_EQ(two["events"]["vibrations"][0]["frame"], 1 + 99 + 1);
    EXPECT_EQ(r.err, "");

    // With vibration switched off the level still loads, without the buzz.
    r = runApp(with({"--set", "vibreuronoff=1", "--dump", d / "three.json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json three = Json::parse(readFile(d / "three.json"));
    EXPECT_EQ(three["scene"]["index"], 3);
    EXPECT_TRUE(three["events"]["vibrations"].empty()) << three["events"]["vibrations"].dump();
}

TEST(StartSceneReplay, ASavedLevelThatDoesNotExistStartsLevelOneWithOneWarning) {
    frontend_test::FrontendAssets a;
    TempDir d;
    const AppResult r = runApp({"--headless", "--data", d / "data", "--assets", a.dir.string(), "--frames", "200",
                                "--set", "Privacy=1", "--set", "currentscene0=12", "--dump", d / "out.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find("prefs.sqlite: currentscene0 is 12, but the build list has no level 12; starting level 1"),
              std::string::npos)
        << r.err;
    const Json j = Json::parse(readFile(d / "out.json"));
    EXPECT_EQ(j["scene"]["index"], 1);
    EXPECT_EQ(j["prefs"]["currentscene0"], 12) << "what the store holds is left as it was";
}
