// Files the game writes for the user: a regular file (or a free name) is
// replaced whole through a temporary; a link, a pipe or a device is written in
// place and never replaced; anything else is refused; a write that fails is
// reported, leaves no temporary and keeps the old file.
#include "base/OutputFile.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "base/Errors.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

size_t entries(const fs::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(OutputFile, EachKindOfTargetIsReplacedWrittenInPlaceOrRefused) {
    TempDir d;
    // A free name and a regular file: written whole, nothing else left beside.
    bs::writeOutputFile(d / "new.json", "fresh\n");
    std::ofstream(d / "old.json") << "old contents that are longer\n";
    bs::writeOutputFile(d / "old.json", "new\n");
    EXPECT_EQ(readFile(d / "new.json"), "fresh\n");
    EXPECT_EQ(readFile(d / "old.json"), "new\n");
    EXPECT_EQ(entries(d.path), 2u);

    // A link: still a link, its file written.
    std::ofstream(d / "real.json") << "before";
    fs::create_symlink(d / "real.json", d / "link.json");
    bs::writeOutputFile(d / "link.json", "through the link");
    EXPECT_TRUE(fs::is_symlink(d / "link.json"));
    EXPECT_EQ(readFile(d / "real.json"), "through the link");

    // A pipe: still a pipe, read whole by the other side.
    ASSERT_EQ(mkfifo((d / "pipe").c_str(), 0600), 0);
    std::string piped;
    std::thread reader([&] { piped = readFile(d / "pipe"); });
    bs::writeOutputFile(d / "pipe", "down the pipe");
    reader.join();
    EXPECT_EQ(piped, "down the pipe");
    EXPECT_TRUE(fs::is_fifo(d / "pipe"));

    // A device that refuses the bytes: an error, and the device is still one.
    EXPECT_THROW(bs::writeOutputFile("/dev/full", "x"), bs::DataError);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    // A folder: refused, untouched.
    fs::create_directories(d.path / "folder" / "inside");
    try {
        bs::writeOutputFile(d / "folder", "x");
        ADD_FAILURE() << "a folder was written";
    } catch (const bs::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("is a folder"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(d.path / "folder" / "inside"));
}

// A file-size cap stands in for a full disk: the write fails part way.
TEST(OutputFile, AWriteThatFailsKeepsTheOldFileAndLeavesNoTemporary) {
    TempDir d;
    std::ofstream(d / "shot.png") << "the old picture";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit cap{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &cap);
        try {
            bs::writeOutputFile(d / "shot.png", std::string(100000, 'p'));
        } catch (const bs::DataError&) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write passed as whole";
    EXPECT_EQ(readFile(d / "shot.png"), "the old picture");
    EXPECT_EQ(entries(d.path), 1u) << "a temporary was left behind";
}

// The game's own output options, through the real binary.
TEST(OutputFile, DumpAndScreenshotThatCannotBeWrittenFailTheRunAndReplaceNothing) {
    TempDir d;
    fs::create_directories(d / "folder");
    for (const char* option : {"--dump", "--screenshot", "--record"}) {
        SCOPED_TRACE(option);
        for (const std::string& target : {std::string("/dev/full"), d / "folder"}) {
            const AppResult r = runApp({"--headless", "--data", d / "data", "--frames", "2", option, target});
            EXPECT_NE(r.status, 0) << target;
            EXPECT_EQ(lineCount(r.err), 1u) << r.err;
            EXPECT_NE(r.err.find(target), std::string::npos) << r.err;
        }
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
        EXPECT_TRUE(fs::is_directory(d / "folder"));
    }
    const AppResult ok = runApp({"--headless", "--data", d / "data", "--frames", "2", "--screenshot", d / "a.png"});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(readFile(d / "a.png").substr(1, 3), "PNG");
    EXPECT_EQ(entries(d.path), 3u) << "data, folder and a.png, no temporary";
}

}  // namespace
