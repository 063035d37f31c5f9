// Damaged or hostile data through the real binary: numbers the JSON library
// refuses, bytes that are not text, a store that will not take writes.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Printable.h"
#include "support/DumpObjects.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// No byte below 0x20 other than the line's own newline.
bool plainLine(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) < 0x20 && !(s[i] == '\n' && i + 1 == s.size())) return false;
    return true;
}

}  // namespace

// Numbers beyond what the library or the field can hold, in each kind of file.
TEST(BadData, EveryJsonErrorIsOneLineNamingTheFile) {
    struct Case {
        const char* name;
        const char* build;
        const char* scene;
        const char* tmpl;
        const char* says;
    };
    const char* kBuild = R"({"scenes": ["scenes/a.json"]})";
    const char* kScene = R"({"objects": [{"name": "A", "template": "T"}]})";
    const char* kTemplate = R"({"name": "T"})";
    const Case cases[] = {
        {"the whole build list a number", "1e309", kScene, kTemplate, "build.json: not valid JSON: number overflow"},
        {"a build entry", R"({"scenes": [1e309]})", kScene, kTemplate, "build.json: not valid JSON: number overflow"},
        {"a scene position", kBuild, R"({"objects": [{"name": "A", "position": [1e309, 0]}]})", kTemplate,
         "scenes/a.json: not valid JSON: number overflow"},
        {"a template rotation", kBuild, kScene, R"({"name": "T", "rotation": -1e400})",
         "templates/T.json: not valid JSON: number overflow"},
        {"an int field past int64", kBuild,
         R"({"objects": [{"name": "A", "components": [{"type": "Canvas", "sortOrder": 18446744073709551615}]}]})",
         kTemplate, "scenes/a.json: /A: Canvas.sortOrder: integer out of range"},
        {"a float past the float range", kBuild, R"({"objects": [{"name": "A", "rotation": 1e300}]})", kTemplate,
         "scenes/a.json: /A: number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        write(d.path / "assets/build.json", c.build);
        write(d.path / "assets/scenes/a.json", c.scene);
        write(d.path / "assets/templates/T.json", c.tmpl);
        const AppResult r = runApp({"--headless", "--data", d / "data", "--assets", d / "assets"});
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    }
}

TEST(BadData, PrintableEscapesControlBytesAndBrokenUtf8Only) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"plain text, spaces and 'quotes'", "plain text, spaces and 'quotes'"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae"},  // é € 🎮
        {"a\x1b[2Jb\nc\td\x7f", "a\\x1b[2Jb\\x0ac\\x09d\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                             // C1 CSI
        {"\xff\xfe", "\\xff\\xfe"},                    // never UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},                    // cut short
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(bs::printable(c.in), c.out) << c.out;
}

// Keys and strings are bytes: from --set or from a store edited by hand, the
// dump still comes out as JSON, and error lines never carry raw control bytes.
TEST(BadData, BytesThatAreNotTextNeverStopADumpOrReachTheTerminalRaw) {
    TempDir d;
    const std::string data = d / "data";
    AppResult r = runApp(
        {"--headless", "--data", data, "--set", "K\xff\x01=1", "--set", "S=\"\xc3(\x1b[31m\"", "--dump", d / "a.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json dump = Json::parse(readFile(d / "a.json"));
    EXPECT_EQ(dump["prefs"]["K\xef\xbf\xbd\x01"], 1);
    EXPECT_EQ(dump["prefs"]["S"], "\xef\xbf\xbd(\x1b[31m");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((d.path / "data/prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES (CAST(X'80FE' AS TEXT), 'string', CAST(X'C0AF' AS TEXT))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    r = runApp({"--headless", "--data", data, "--dump", d / "b.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    dump = Json::parse(readFile(d / "b.json"));
    EXPECT_EQ(dump["prefs"]["\xef\xbf\xbd\xef\xbf\xbd"], "\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(dump["prefs"]["K\xef\xbf\xbd\x01"], 1) << "the first run's keys are still there";

    write(d.path / "s.txt", "1 \x1b]0;owned\x07 now\n");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case lines[] = {
        {{"--headless", "--data", data, "--script", d / "s.txt"}, "unknown event '\\x1b]0;owned\\x07'"},
        {{"--\xff\x1b[2J"}, "unknown option '--\\xff\\x1b[2J'"},
        {{"--set", "\x1b=x"}, "'x' is not an int"},
    };
    for (const Case& c : lines) {
        r = runApp(c.args);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << bs::printable(r.err);
        EXPECT_TRUE(plainLine(r.err)) << bs::printable(r.err);
    }
}

// Runs the game as an unprivileged user when the tests run as root (root
// writes to read-only files), the same as runApp otherwise.
AppResult runAppUnprivileged(const std::vector<std::string>& args, const fs::path& errFile) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        dup2(fd, 2);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        std::vector<std::string> all{BLOCKSTEP_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        argv.reserve(all.size() + 1);
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(BLOCKSTEP_EXE, argv.data());
        _exit(101);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    AppResult r;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.err = readFile(errFile);
    return r;
}

// Every write fails for the whole run: another program holds the store's
// write lock, or the file is read-only. The game keeps the values, shows the
// notice, names the keys at exit and fails; what the file held is untouched.
TEST(BadData, ProgressThatCannotBeSavedIsShownNamedAndFailsTheRun) {
    struct Case {
        const char* name;
        bool readOnly;
    };
    for (const Case c : {Case{"a lock held by another program", false}, Case{"a read-only file", true}}) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const fs::path data = d.path / "data", file = data / "prefs.sqlite";
        ASSERT_EQ(runApp({"--headless", "--data", data, "--set", "Jetons=7", "--set", "currentscene0=1"}).status, 0);
        const std::vector<std::string> play = {
            "--headless", "--data",     data,    "--scene",         "1",      "--frames",        "3",
            "--set",      "Jetons=108", "--set", "currentscene0=2", "--dump", data / "held.json"};
        AppResult r;
        if (c.readOnly) {
            fs::permissions(data, fs::perms::all);
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            r = runAppUnprivileged(play, d.path / "err.txt");
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        } else {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            r = runApp(play);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }

        EXPECT_EQ(r.status, 3) << r.err;
        const size_t exitLine = r.err.find("progress not saved");
        ASSERT_NE(exitLine, std::string::npos) << r.err;
        const std::string said = r.err.substr(exitLine);
        for (const char* key : {"\"Jetons\"", "\"currentscene0\""})
            EXPECT_NE(said.find(key), std::string::npos) << said;
        const Json held = Json::parse(readFile(data / "held.json"));
        EXPECT_EQ(held["prefs"]["Jetons"], 108) << "the game plays on with what it could not save";
        const Json* banner = dumpObject(held, "banner");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ((*banner)["active"], true);

        r = runApp({"--headless", "--data", data, "--scene", "1", "--dump", d / "after.json"});
        EXPECT_EQ(r.status, 0) << r.err;
        const Json after = Json::parse(readFile(d / "after.json"));
        EXPECT_EQ(after["prefs"]["Jetons"], 7);
        EXPECT_EQ(after["prefs"]["currentscene0"], 1);
        EXPECT_EQ((*dumpObject(after, "banner"))["active"], false);
    }
}
