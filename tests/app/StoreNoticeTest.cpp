// The player hears, on screen and in one line, when the saved game was set
// aside or cannot be saved; OK dismisses it for the rest of the launch.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/DumpObjects.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

struct Seen {
    bool shown = false;
    std::string text;
};

Seen noticeIn(const fs::path& dumpFile) {
    const Json dump = Json::parse(readFile(dumpFile));
    const Json* notice = dumpObject(dump, "notice");
    Seen s;
    if (!notice) return s;
    s.shown = (*notice)["active"].get<bool>();
    // The notice's own label: the one that is not the banner's.
    for (const Json& o : dump["objects"])
        if (o["name"] == "text" && o.contains("text") && o["text"].get<std::string>().starts_with("Your save"))
            s.text = o["text"];
    return s;
}

}  // namespace

TEST(StoreNotice, SetAsideOrUnsavableSaveIsToldOnceAndDismissed) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& data);
        const char* says;
        int status;
    };
    const Case cases[] = {
        {"a damaged save",
         [](const fs::path& data) { std::ofstream(data / "prefs.sqlite") << "not a database at all"; },
         "could not be read", 0},
        {"a folder where the log goes", [](const fs::path& data) { fs::create_directories(data / "prefs.sqlite-wal"); },
         "will not be saved", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const fs::path data = d.path / "data";
        fs::create_directories(data);
        c.make(data);
        const std::string script = d / "s.txt";
        // Shown in level 1, OK tapped, still gone after the scene reloads (RESTART from pause).
        std::ofstream(script) << "2 dump " << (d / "shown.json") << "\n3 click noticeok\n5 dump " << (d / "gone.json")
                              << "\n30 click startgame\n40 click pausebutton\n50 click pauserestart\n";
        const AppResult r = runApp({"--headless", "--data", data.string(), "--scene", "1", "--frames", "60", "--script",
                                    script, "--dump", d / "after.json"});
        EXPECT_EQ(r.status, c.status) << r.err;
        const Seen shown = noticeIn(d / "shown.json");
        EXPECT_TRUE(shown.shown);
        EXPECT_NE(shown.text.find(c.says), std::string::npos) << shown.text;
        EXPECT_FALSE(noticeIn(d / "gone.json").shown);
        EXPECT_FALSE(noticeIn(d / "after.json").shown);
    }
    // A sound save says nothing.
    TempDir d;
    ASSERT_EQ(
        runApp({"--headless", "--data", d / "data", "--scene", "1", "--frames", "2", "--dump", d / "a.json"}).status,
        0);
    EXPECT_FALSE(noticeIn(d / "a.json").shown);
}
