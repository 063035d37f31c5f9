// The store against a kill at every moment that matters: strace stops the real
// binary at each write, sync, truncate and unlink it makes while a level is
// played from its start button to the next-level panel. Every write the game
// made before the kill must be there, nothing after it, and the file must
// pass SQLite's integrity check with no warning from the store.
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "state/PrefKeys.h"
#include "store/PrefStore.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

constexpr int kPage = 4096;
constexpr size_t kLogHeader = 32, kFrame = 24 + kPage;
const char* const kCalls[] = {"pwrite64", "fdatasync", "ftruncate", "unlink"};

std::vector<std::string> gameArgs(const fs::path& data) {
    // A player who has had the first-play tips, as the replay was recorded.
    return {BLOCKSTEP_EXE,   "--headless", "--data",
            data.string(),   "--scene",    "1",
            "--frames",      "2400",       "--set",
            "Onboarding=15", "--script",   std::string(FIXTURES_DIR) + "/replays/level1.txt"};
}

// The environment for a traced game: LeakSanitizer cannot run under ptrace,
// so a sanitizer build leaves leak checks to the rest of the suite.
std::vector<std::string> tracedEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("ASAN_OPTIONS=")) env.emplace_back(*e);
    env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    return env;
}

pid_t spawn(std::vector<std::string> args) {
    static std::vector<std::string> env = tracedEnvironment();
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

int waitFor(pid_t pid) {
    int st = 0;
    waitpid(pid, &st, 0);
    return st;
}

std::vector<std::string> strace(const std::vector<std::string>& options, const std::vector<std::string>& game) {
    std::vector<std::string> a = {"strace", "-f", "-qq"};
    a.insert(a.end(), options.begin(), options.end());
    for (const std::string& g : game) a.push_back(g);
    return a;
}

std::vector<std::string> strace(const std::vector<std::string>& options, const fs::path& data) {
    return strace(options, gameArgs(data));
}

// Every key as "type=value" (floats as their bits), read with plain SQLite.
std::string stateOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return "cannot open";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 3; ++c)
            out += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + (c == 2   ? "\n"
                                                                                             : c == 1 ? "="
                                                                                                      : " ");
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::string stateOf(const bs::PrefStore& s) {
    std::string out;
    for (const auto& [k, v] : s.all()) {
        out += k + " ";
        if (const int32_t* i = std::get_if<int32_t>(&v))
            out += "int=" + std::to_string(*i);
        else if (const float* f = std::get_if<float>(&v))
            out += "float=" + std::to_string(std::bit_cast<uint32_t>(*f));
        else
            out += "string=" + std::get<std::string>(v);
        out += "\n";
    }
    return out;
}

std::string integrity(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

uint32_t be32(const std::string& b, size_t at) {
    auto u = [&](size_t i) { return uint32_t(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// One traced call of the reference run, in order.
struct Call {
    std::string name;
    bool toLog = false;  // a pwrite64 into the write-ahead log
    uint64_t end = 0;    // offset + length written
};

std::vector<Call> readTrace(const fs::path& trace) {
    static const std::regex pwrite(R"(pwrite64\(\d+<([^>]*)>, .*, (\d+), (\d+)\) += (\d+))");
    std::vector<Call> calls;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        for (const char* name : kCalls) {
            if (line.find(std::string(" ") + name + "(") == std::string::npos) continue;
            Call c{name};
            std::smatch m;
            if (c.name == "pwrite64" && std::regex_search(line, m, pwrite)) {
                c.toLog = m[1].str().ends_with("-wal");
                c.end = std::stoull(m[3]) + std::stoull(m[2]);
            }
            calls.push_back(c);
        }
    }
    return calls;
}

// The sync that starts the fold at exit: the first one after the last write to
// the log, counted from 1; 0 when there is none.
int foldSyncOf(const std::vector<Call>& calls) {
    int syncs = 0, foldSync = 0;
    for (const Call& c : calls) {
        if (c.toLog) foldSync = 0;
        if (c.name == "fdatasync" && (++syncs, foldSync == 0)) foldSync = syncs;
    }
    return foldSync;
}

}  // namespace

TEST(Durability, AKillAtAnyWriteOrSyncOfALevelLosesNoWriteThatWasMade) {
    TempDir d;
    const fs::path start = d.path / "start";
    ASSERT_EQ(runApp({"--headless", "--data", start.string(), "--set", "Privacy=1"}).status, 0);
    ASSERT_FALSE(fs::exists(start / "prefs.sqlite-wal")) << "a clean close folds the log in";
    auto fresh = [&](const std::string& name) {
        fs::path dir = d.path / name;
        fs::create_directories(dir);
        fs::copy_file(start / "prefs.sqlite", dir / "prefs.sqlite");
        return dir;
    };

    // The reference: every traced call in order, and the log as it stands when
    // the store starts folding it in at exit (a kill at the first sync).
    const fs::path full = fresh("full"), logged = fresh("logged");
    std::vector<std::string> traceAll = {"-y", "-o", (d.path / "trace.txt").string(), "-e",
                                         "trace=pwrite64,fdatasync,ftruncate,unlink"};
    ASSERT_EQ(waitFor(spawn(strace(traceAll, full))), 0);
    const std::vector<Call> calls = readTrace(d.path / "trace.txt");
    const int foldSync = foldSyncOf(calls);
    ASSERT_GT(foldSync, 0);
    const int st = waitFor(spawn(strace({"-o", "/dev/null", "-e", "trace=fdatasync", "-e",
                                         "inject=fdatasync:signal=KILL:when=" + std::to_string(foldSync)},
                                        logged)));
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << st;

    // The states the level passes through: the log cut after each commit.
    const std::string log = readFile(logged / "prefs.sqlite-wal");
    std::vector<uint64_t> commitEnds;
    for (size_t at = kLogHeader; at + kFrame <= log.size(); at += kFrame)
        if (be32(log, at + 4) != 0) commitEnds.push_back(at + kFrame);
    ASSERT_GT(commitEnds.size(), 20u) << "the level writes its keys one commit each";
    uint64_t lastEnd = 0;
    for (const Call& c : calls)
        if (c.toLog) {
            ASSERT_GT(c.end, lastEnd) << "the log was restarted during the level: the cut states would be wrong";
            lastEnd = c.end;
        }
    std::vector<std::string> states;
    for (size_t c = 0; c <= commitEnds.size(); ++c) {
        const fs::path dir = fresh("cut" + std::to_string(c));
        if (c > 0) {
            std::ofstream(dir / "prefs.sqlite-wal", std::ios::binary) << log.substr(0, commitEnds[c - 1]);
        }
        states.push_back(stateOf(dir / "prefs.sqlite"));
    }
    // The run reached the next-level panel: the level to resume moved on and coins came in.
    EXPECT_NE(states.back().find("currentscene0 int=2"), std::string::npos) << states.back();
    EXPECT_NE(states.back().find("Jetons int=1"), std::string::npos) << states.back();

    // Kill at each call in turn, a few at a time.
    struct Kill {
        std::string call;
        int nth;
        size_t commits;  // commits wholly written before the call
        fs::path dir;
        pid_t pid = -1;
    };
    std::vector<Kill> kills;
    std::map<std::string, int> seen;
    uint64_t written = 0;
    for (const Call& c : calls) {
        size_t commits = 0;
        while (commits < commitEnds.size() && commitEnds[commits] <= written) ++commits;
        const int nth = ++seen[c.name];
        kills.push_back({c.name, nth, commits, fresh(c.name + "-" + std::to_string(nth))});
        if (c.toLog) written = std::max(written, c.end);
    }
    EXPECT_GE(seen["pwrite64"], int(commitEnds.size()));
    for (const char* name : kCalls) EXPECT_GT(seen[name], 0) << name;

    auto check = [&](Kill& k) {
        SCOPED_TRACE(k.call + " #" + std::to_string(k.nth));
        const int status = waitFor(k.pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed: " << status;
        const fs::path file = k.dir / "prefs.sqlite";
        {
            std::string warning;
            auto s = bs::PrefStore::open(file, &warning);
            EXPECT_EQ(warning, "");
            EXPECT_EQ(stateOf(*s), states[k.commits]) << "after " << k.commits << " commits";
        }
        EXPECT_EQ(integrity(file), "ok");
        EXPECT_EQ(stateOf(file), states[k.commits]);
    };
    constexpr size_t kAtOnce = 4;
    for (size_t i = 0; i < kills.size(); ++i) {
        Kill& k = kills[i];
        const std::string n = std::to_string(k.nth);
        k.pid = spawn(strace(
            {"-o", "/dev/null", "-e", "trace=" + k.call, "-e", "inject=" + k.call + ":signal=KILL:when=" + n}, k.dir));
        ASSERT_GT(k.pid, 0);
        if (i >= kAtOnce - 1) check(kills[i + 1 - kAtOnce]);
    }
    for (size_t i = kills.size() >= kAtOnce - 1 ? kills.size() + 1 - kAtOnce : 0; i < kills.size(); ++i)
        check(kills[i]);
}

namespace {

// Every key's value as text, read with plain SQLite.
std::map<std::string, std::string> keysOf(const fs::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

int intOf(const std::map<std::string, std::string>& keys, std::string_view key) {
    auto it = keys.find(std::string(key));
    return it == keys.end() ? 0 : std::stoi(it->second);
}

constexpr int kStartCoins = 200, kLevelCoins = 100;

std::vector<std::string> ledgerRun(const fs::path& data) {
    const std::string script = std::string(FIXTURES_DIR) + "/replays/buy_gift_continue.txt";
    return {BLOCKSTEP_EXE, "--headless", "--data", data.string(), "--scene",
            "1",           "--frames",   "3392",   "--script",    script};
}

// What the player holds after the game comes back: the start scene, one frame.
std::map<std::string, std::string> relaunch(const fs::path& data, std::string& err) {
    const AppResult r = runApp({"--headless", "--data", data.string(), "--frames", "1"});
    err = r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    return keysOf(data / "prefs.sqlite");
}

}  // namespace

// A run that buys, finishes a level with the gift box and goes on, killed at
// each of its writes, syncs, truncates and unlinks in turn. After each kill
// the game is launched again, and the coins must add up: the start balance,
// minus the price exactly when the item is owned, plus the level's 100 coins
// exactly when the level counts as finished, plus the gift exactly once (owed
// from the level end, paid by the animation or by the launch), plus at most
// the few coins the run's blocks earn on their own.
TEST(Durability, AKillAnywhereInABuyALevelEndAndAGiftLosesNoCoinAndPaysNothingTwice) {
    TempDir d;
    const fs::path start = d.path / "start";
    ASSERT_EQ(runApp({"--headless", "--data", start.string(), "--set", "Privacy=1", "--set",
                      "Jetons=" + std::to_string(kStartCoins), "--set", "Rewarded=2"})
                  .status,
              0);
    auto fresh = [&](const std::string& name) {
        fs::path dir = d.path / name;
        fs::create_directories(dir);
        fs::copy_file(start / "prefs.sqlite", dir / "prefs.sqlite");
        return dir;
    };

    // The reference run: its calls, and what it earns and spends.
    const fs::path full = fresh("full");
    ASSERT_EQ(waitFor(spawn(strace(
                  {"-y", "-o", (d.path / "trace.txt").string(), "-e", "trace=pwrite64,fdatasync,ftruncate,unlink"},
                  ledgerRun(full)))),
              0);
    const std::vector<Call> calls = readTrace(d.path / "trace.txt");
    const auto end = keysOf(full / "prefs.sqlite");
    ASSERT_EQ(intOf(end, "AP1"), 1) << "the run bought character 1";
    ASSERT_EQ(intOf(end, state::keys::currentscene0), 2) << "the run finished level 1";
    ASSERT_EQ(intOf(end, state::keys::Continuegame), 1) << "the run continued in level 2";
    ASSERT_EQ(intOf(end, state::keys::RewardOwed), 0);
    // The price and the gift, from a run stopped once each is known.
    const fs::path bought = fresh("bought"), opened = fresh("opened");
    auto stopped = [&](const fs::path& dir, int frames) {
        std::vector<std::string> args = ledgerRun(dir);
        args[7] = std::to_string(frames);
        std::vector<std::string> rest(args.begin() + 1, args.end());
        EXPECT_EQ(runApp(rest).status, 0);
        return keysOf(dir / "prefs.sqlite");
    };
    const int price = kStartCoins - intOf(stopped(bought, 30), state::keys::Jetons);
    const int gift = intOf(stopped(opened, 2550), state::keys::RewardOwed);
    // A game closed while the gift box counts is paid at the next launch.
    std::string relaunchErr;
    const int afterClose = intOf(relaunch(opened, relaunchErr), state::keys::Jetons);
    ASSERT_GT(price, 0);
    ASSERT_GE(gift, 10);
    const int blockCoins = intOf(end, state::keys::Jetons) - (kStartCoins - price + kLevelCoins + gift);
    ASSERT_GE(blockCoins, 0);
    // Below each amount, so a lost or doubled one cannot hide among them.
    ASSERT_LT(blockCoins, std::min({price, kLevelCoins, gift}));
    EXPECT_GE(afterClose, kStartCoins - price + kLevelCoins + gift);
    EXPECT_LE(afterClose, kStartCoins - price + kLevelCoins + gift + blockCoins);

    struct Kill {
        std::string call;
        int nth;
        fs::path dir;
        pid_t pid = -1;
    };
    std::vector<Kill> kills;
    std::map<std::string, int> seen;
    for (const Call& c : calls) {
        const int nth = ++seen[c.name];
        kills.push_back({c.name, nth, fresh("kill-" + c.name + "-" + std::to_string(nth))});
    }
    for (const char* name : kCalls) EXPECT_GT(seen[name], 0) << name;

    int owned = 0, finished = 0, giftsOwedAtTheKill = 0;
    auto check = [&](Kill& k) {
        SCOPED_TRACE(k.call + " #" + std::to_string(k.nth));
        const int status = waitFor(k.pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed: " << status;
        giftsOwedAtTheKill += intOf(keysOf(k.dir / "prefs.sqlite"), state::keys::RewardOwed) > 0;
        std::string err;
        const auto back = relaunch(k.dir, err);
        EXPECT_EQ(err, "") << "the store came back with a warning";
        const bool isOwned = intOf(back, "AP1") == 1, isFinished = intOf(back, state::keys::currentscene0) == 2;
        owned += isOwned;
        finished += isFinished;
        const int due = kStartCoins - (isOwned ? price : 0) + (isFinished ? kLevelCoins + gift : 0);
        const int coins = intOf(back, state::keys::Jetons);
        EXPECT_GE(coins, due) << "owned " << isOwned << ", finished " << isFinished;
        EXPECT_LE(coins, due + blockCoins) << "owned " << isOwned << ", finished " << isFinished;
        EXPECT_EQ(intOf(back, state::keys::RewardOwed), 0) << "the launch pays what is owed";
        // A second launch finds nothing more to pay.
        EXPECT_EQ(intOf(relaunch(k.dir, err), state::keys::Jetons), coins);
    };
    constexpr size_t kAtOnce = 4;
    for (size_t i = 0; i < kills.size(); ++i) {
        Kill& k = kills[i];
        k.pid = spawn(strace({"-o", "/dev/null", "-e", "trace=" + k.call, "-e",
                              "inject=" + k.call + ":signal=KILL:when=" + std::to_string(k.nth)},
                             ledgerRun(k.dir)));
        ASSERT_GT(k.pid, 0);
        if (i >= kAtOnce - 1) check(kills[i + 1 - kAtOnce]);
    }
    for (size_t i = kills.size() >= kAtOnce - 1 ? kills.size() + 1 - kAtOnce : 0; i < kills.size(); ++i)
        check(kills[i]);
    // The kills fell before, between and after the three actions.
    EXPECT_GT(owned, 0);
    EXPECT_LT(owned, int(kills.size()));
    EXPECT_GT(finished, 0);
    EXPECT_LT(finished, int(kills.size()));
    EXPECT_GT(giftsOwedAtTheKill, 0) << "no kill fell while the gift was owed";
    std::printf(
        "[ ledger ] %zu kills (%d pwrite64, %d fdatasync, %d ftruncate, %d unlink): %d with the item owned, "
        "%d with the level finished, %d while a gift was owed; price %d, gift %d, block coins %d\n",
        kills.size(), seen["pwrite64"], seen["fdatasync"], seen["ftruncate"], seen["unlink"], owned, finished,
        giftsOwedAtTheKill, price, gift, blockCoins);
}
