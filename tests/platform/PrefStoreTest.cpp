#include "store/PrefStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "base/Errors.h"

namespace {
namespace fs = std::filesystem;
using bs::PrefStore;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file with a plain connection, as another program would.
void sql(const fs::path& file, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, statements, nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::string sqlValue(const fs::path& file, const char* query) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, query, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                ("blockstep-prefs-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_file = m_dir / "prefs.db";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Opens a store that is expected to be sound: no warning.
    std::unique_ptr<PrefStore> open(const fs::path& file) {
        std::string warning = "unset";
        auto store = PrefStore::open(file, &warning);
        EXPECT_EQ(warning, "") << file;
        return store;
    }
    std::unique_ptr<PrefStore> open() { return open(m_file); }

    fs::path m_dir, m_file;
};

// The browser's warm-up runs on a scratch file of its own: every part runs,
// the last says so, and nothing is left behind, not even a stale scratch file.
TEST_F(PrefStoreTest, WarmUpRunsEveryPartAndLeavesNoFile) {
    const fs::path scratch = m_dir / "warm.sqlite";
    writeBytes(scratch, "left from before");
    int parts = 0;
    while (PrefStore::warmUp(parts, scratch)) ++parts;
    EXPECT_GE(parts, 1);
    EXPECT_FALSE(PrefStore::warmUp(parts + 1, scratch));
    EXPECT_TRUE(fs::is_empty(m_dir));
    auto store = open();
    store->setInt("k", 7);
    store->commit();
    store.reset();
    EXPECT_EQ(open()->getInt("k"), 7);
}

TEST_F(PrefStoreTest, ReadsGiveTheWrittenTypeAndZeroForMissingOrOtherTypes) {
    auto write = [](PrefStore& s) {
        s.setInt("int", -7);
        s.setFloat("float", 2.5f);
        s.setString("string", "abc");
        s.setString("digits", "12");  // text is never parsed as a number
        s.setString("empty", "");
        s.setInt("zero", 0);
    };
    struct Read {
        const char* key;
        int32_t i;
        float f;
        const char* s;
    };
    const Read table[] = {
        {"int", -7, 0.0f, ""},     {"float", 0, 2.5f, ""}, {"string", 0, 0.0f, "abc"},
        {"digits", 0, 0.0f, "12"}, {"empty", 0, 0.0f, ""}, {"zero", 0, 0.0f, ""},
        {"missing", 0, 0.0f, ""},  {"INT", 0, 0.0f, ""},   {"int ", 0, 0.0f, ""},
    };
    auto check = [&](const PrefStore& s, const char* which) {
        for (const Read& r : table) {
            EXPECT_EQ(s.getInt(r.key), r.i) << which << " " << r.key;
            EXPECT_EQ(s.getFloat(r.key), r.f) << which << " " << r.key;
            EXPECT_EQ(s.getString(r.key), r.s) << which << " " << r.key;
        }
    };

    auto memory = PrefStore::inMemory();
    write(*memory);
    check(*memory, "in memory");
    EXPECT_TRUE(memory->file().empty());

    {
        auto store = open();
        EXPECT_EQ(store->file(), m_file);
        write(*store);
        check(*store, "file");
    }
    check(*open(), "reopened");
}

TEST_F(PrefStoreTest, KeyHoldsTheTypeOfItsLastWrite) {
    {
        auto s = open();
        s->setInt("k", 5);
        s->setFloat("k", 1.5f);
        s->setString("k", "x");
        EXPECT_EQ(s->getInt("k"), 0);
        EXPECT_EQ(s->getFloat("k"), 0.0f);
        EXPECT_EQ(s->getString("k"), "x");
    }
    {
        auto s = open();
        const auto all = s->all();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].first, "k");
        EXPECT_EQ(all[0].second, PrefStore::Value("x"));
        s->setInt("k", 9);
        EXPECT_EQ(s->getString("k"), "");
    }
    auto s = open();
    EXPECT_EQ(s->getInt("k"), 9);
    EXPECT_EQ(s->getString("k"), "");
    EXPECT_EQ(s->all()[0].second, PrefStore::Value(9));
}

TEST_F(PrefStoreTest, EveryValueSurvivesReopenAndIsListedInKeyOrder) {
    const std::string longText(100000, 'z');
    const std::string withNul("a\0b", 3);
    const std::string trickyKey = "it's\"; DROP TABLE prefs; --";
    {
        auto s = open();
        s->setInt("max", std::numeric_limits<int32_t>::max());
        s->setInt("min", std::numeric_limits<int32_t>::min());
        s->setInt("Jetons", 10);
        s->setInt("Jetons", 35);  // the last write wins
        s->setString("long", longText);
        s->setString(withNul, withNul);
        s->setString("utf8", "\xc3\xa9t\xc3\xa9");
        s->setString(trickyKey, trickyKey);
        s->setFloat("", -1.25f);
    }
    auto s = open();
    EXPECT_EQ(s->getInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s->getInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s->getInt("Jetons"), 35);
    EXPECT_EQ(s->getString("long"), longText);
    EXPECT_EQ(s->getString(withNul), withNul);
    EXPECT_EQ(s->getString("a"), "");
    EXPECT_EQ(s->getString("utf8"), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(s->getString(trickyKey), trickyKey);
    EXPECT_EQ(s->getFloat(""), -1.25f);

    std::vector<std::string> keys;
    for (const auto& [key, value] : s->all()) keys.push_back(key);
    const std::vector<std::string> expected = {"", "Jetons", withNul, trickyKey, "long", "max", "min", "utf8"};
    EXPECT_EQ(keys, expected);
}

TEST_F(PrefStoreTest, FloatsRoundTripBitExactly) {
    const uint32_t bits[] = {
        0x00000000u,  // +0
        0x80000000u,  // -0
        0x00000001u,  // smallest subnormal
        0x807fffffu,  // largest negative subnormal
        0x3dcccccdu,  // 0.1f
        0x7f7fffffu,  // largest finite
        0x7f800000u,  // +inf
        0xff800000u,  // -inf
        0x7fc12345u,  // quiet NaN with a payload
        0xffa00001u,  // signalling NaN, sign set
        0x40600000u,  // 3.5
    };
    {
        auto s = open();
        for (size_t n = 0; n < std::size(bits); ++n)
            s->setFloat("f" + std::to_string(n), std::bit_cast<float>(bits[n]));
    }
    auto s = open();
    for (size_t n = 0; n < std::size(bits); ++n)
        EXPECT_EQ(std::bit_cast<uint32_t>(s->getFloat("f" + std::to_string(n))), bits[n]) << std::hex << bits[n];
}

TEST_F(PrefStoreTest, FileIsWriteAheadLoggedAndVersioned) {
    auto s = open();
    s->setInt("Jetons", 3);
    s->commit();
    // Read through a second connection while the store is open, as the sqlite3 tool would.
    EXPECT_EQ(sqlValue(m_file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(sqlValue(m_file, "PRAGMA user_version"), "1");
    EXPECT_EQ(sqlValue(m_file, "SELECT type || '=' || value FROM prefs WHERE key = 'Jetons'"), "int=3");
}

TEST_F(PrefStoreTest, KilledWriterKeepsEveryAcknowledgedWrite) {
    for (int round = 0; round < 4; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            std::string warning;
            auto store = PrefStore::open(m_file, &warning);
            if (!warning.empty()) _exit(2);
            for (uint32_t i = 0;; ++i) {
                store->setInt("k" + std::to_string(i), int32_t(i) * 7 + round);
                store->setFloat("last", float(i));
                store->commit();
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
        }
        close(fds[1]);
        const uint32_t killAfter = 30 + 70 * uint32_t(round);
        uint32_t received = 0, last = 0, n = 0;
        while (read(fds[0], &n, sizeof n) == sizeof n) {
            last = n;
            if (++received == killAfter) kill(pid, SIGKILL);
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own: " << status;
        ASSERT_GE(received, killAfter);

        auto store = open();
        for (uint32_t i = 0; i <= last; ++i)
            ASSERT_EQ(store->getInt("k" + std::to_string(i)), int32_t(i) * 7 + round)
                << "round " << round << " key " << i;
        EXPECT_GE(store->getFloat("last"), float(last)) << "round " << round;
    }
}

struct CorruptCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// A store of ours with enough keys to span several pages.
void makeStore(const fs::path& file, int keys) {
    std::string warning;
    auto s = PrefStore::open(file, &warning);
    for (int n = 0; n < keys; ++n) s->setString("key" + std::to_string(n), std::string(40, char('a' + n % 26)));
}

// Rewrites the schema text in the file's bytes, as a flipped bit on disk would.
// A replacement of another length keeps the record's size by eating spaces.
void damageSchema(const fs::path& file, const std::string& from, const std::string& to) {
    makeStore(file, 3);
    std::string bytes = readBytes(file);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    size_t cut = 0;
    if (to.size() > from.size()) {
        // The schema text is indented: take the extra length from the next run of spaces.
        cut = bytes.find("  ", at + from.size());
        ASSERT_NE(cut, std::string::npos);
        bytes.erase(cut, to.size() - from.size());
    }
    bytes.replace(at, from.size(), to);
    writeBytes(file, bytes);
}

TEST_F(PrefStoreTest, UnreadableFileIsMovedAsideWithItsBytesAndAFreshStoreWorks) {
    const CorruptCase cases[] = {
        {"garbage bytes",
         [](const fs::path& f) {
             std::string bytes = "this is not a database\n";
             uint32_t x = 12345;
             for (int n = 0; n < 5000; ++n) bytes += char((x = x * 1103515245u + 12345u) >> 24);
             writeBytes(f, bytes);
         }},
        {"foreign schema",
         [](const fs::path& f) {
             sql(f, "CREATE TABLE highscores(name TEXT, score INT); INSERT INTO highscores VALUES('ann', 3);");
         }},
        {"look-alike table of another program",
         [](const fs::path& f) {
             sql(f,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value); "
                 "INSERT INTO prefs VALUES('Jetons', 'int', 500);");
         }},
        {"newer schema version",
         [](const fs::path& f) {
             makeStore(f, 3);
             sql(f, "PRAGMA user_version = 2;");
         }},
        {"value of the wrong type",
         [](const fs::path& f) {
             makeStore(f, 3);
             sql(f, "PRAGMA ignore_check_constraints = 1; INSERT INTO prefs VALUES('Jetons', 'int', 'lots');");
         }},
        {"table changed by another program",
         [](const fs::path& f) {
             makeStore(f, 3);
             sql(f, "ALTER TABLE prefs ADD COLUMN note TEXT;");
         }},
        {"extra table",
         [](const fs::path& f) {
             makeStore(f, 3);
             sql(f, "CREATE TABLE extra(x);");
         }},
        {"damaged free page",  // only the integrity check reads it
         [](const fs::path& f) {
             makeStore(f, 400);
             sql(f, "DELETE FROM prefs WHERE key > 'key2';");
             std::string bytes = readBytes(f);
             const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
             const uint32_t trunk = uint32_t(h[32]) << 24 | uint32_t(h[33]) << 16 | uint32_t(h[34]) << 8 | h[35];
             ASSERT_GT(trunk, 1u);
             std::memset(bytes.data() + size_t(trunk - 1) * 4096, 0xff, 8);
             writeBytes(f, bytes);
         }},
        {"damaged page",
         [](const fs::path& f) {
             makeStore(f, 400);
             std::string bytes = readBytes(f);
             ASSERT_GT(bytes.size(), 3u * 4096);
             std::memset(bytes.data() + 4096 + 8, 0xab, 600);
             writeBytes(f, bytes);
         }},
        // A damaged schema text fails when SQLite parses it, with SQLITE_ERROR
        // rather than CORRUPT ("unknown function", "near ...: syntax error").
        {"unknown function in the CHECK",
         [](const fs::path& f) { damageSchema(f, "typeof(value) = 'text'", "typeog(value) = 'text'"); }},
        {"syntax error in the schema", [](const fs::path& f) { damageSchema(f, "BETWEEN 0", "BETWEEM 0"); }},
        {"unknown collation", [](const fs::path& f) { damageSchema(f, "TEXT NOT", "TEXT COLLATE x NOT"); }},
        {"truncated",
         [](const fs::path& f) {
             makeStore(f, 400);
             ASSERT_GT(fs::file_size(f), 3u * 4096);
             fs::resize_file(f, 2 * 4096 + 100);
         }},
        // SQLite reads the missing bytes of a short last page as zeros: keys on
        // it would come back changed, with no word.
        {"one byte short of its pages",
         [](const fs::path& f) {
             makeStore(f, 400);
             fs::resize_file(f, fs::file_size(f) - 1);
         }},
        {"one byte past its pages",
         [](const fs::path& f) {
             makeStore(f, 3);
             writeBytes(f, readBytes(f) + "x");
         }},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = m_dir / (std::string(c.name) + ".db");
        const fs::path moved = fs::path(file) += ".corrupt-1";
        c.make(file);
        const std::string bytes = readBytes(file);
        ASSERT_FALSE(bytes.empty());

        std::string warning;
        {
            auto s = PrefStore::open(file, &warning);
            EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
            EXPECT_NE(warning.find(moved.string()), std::string::npos) << warning;
            EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
            EXPECT_TRUE(s->all().empty());
            s->setInt("Jetons", 42);
        }
        EXPECT_TRUE(readBytes(moved) == bytes) << "moved file changed";
        EXPECT_EQ(open(file)->getInt("Jetons"), 42);
    }
}

// Page 1 holds the header and the schema: a flipped bit anywhere in it either
// leaves a store that reads back, or one that is moved aside whole. Never an
// open that throws, which would stop every launch.
TEST_F(PrefStoreTest, NoFlippedBitInTheFirstPageStopsTheStore) {
    const fs::path good = m_dir / "good.db";
    {
        auto s = open(good);
        s->setInt("Jetons", 77);
        s->setString("detector", "vorn3");
    }
    const std::string original = readBytes(good);
    ASSERT_GE(original.size(), 4096u);
    int movedAside = 0;
    for (size_t byte = 0; byte < 4096; ++byte) {
        std::string bytes = original;
        bytes[byte] = char(bytes[byte] ^ (1 << (byte % 8)));
        fs::remove_all(m_dir / "flip");
        fs::create_directories(m_dir / "flip");
        const fs::path file = m_dir / "flip" / "prefs.db";
        writeBytes(file, bytes);
        std::string warning;
        std::unique_ptr<PrefStore> s;
        ASSERT_NO_THROW(s = PrefStore::open(file, &warning)) << "byte " << byte;
        if (warning.empty()) continue;
        ++movedAside;
        ASSERT_TRUE(readBytes(fs::path(file) += ".corrupt-1") == bytes) << "byte " << byte << ": " << warning;
        EXPECT_TRUE(s->all().empty()) << "byte " << byte;
    }
    EXPECT_GT(movedAside, 0);
}

TEST_F(PrefStoreTest, EachCorruptFileGetsAFreeName) {
    writeBytes(fs::path(m_file) += ".corrupt-1", "kept from before");
    writeBytes(fs::path(m_file) += ".corrupt-2-wal", "a log left beside an old copy");
    writeBytes(m_file, "first broken file, long enough to be mistaken for nothing at all");
    std::string warning;
    PrefStore::open(m_file, &warning);
    EXPECT_NE(warning.find(".corrupt-3"), std::string::npos) << warning;

    writeBytes(m_file, "second broken file, also plainly not a database of any kind");
    PrefStore::open(m_file, &warning);
    EXPECT_NE(warning.find(".corrupt-4"), std::string::npos) << warning;

    EXPECT_EQ(readBytes(fs::path(m_file) += ".corrupt-1"), "kept from before");
    EXPECT_EQ(readBytes(fs::path(m_file) += ".corrupt-2-wal"), "a log left beside an old copy");
    EXPECT_FALSE(fs::exists(fs::path(m_file) += ".corrupt-2"));
    EXPECT_EQ(readBytes(fs::path(m_file) += ".corrupt-3"),
              "first broken file, long enough to be mistaken for nothing at all");
    EXPECT_EQ(readBytes(fs::path(m_file) += ".corrupt-4"),
              "second broken file, also plainly not a database of any kind");
}

TEST_F(PrefStoreTest, CorruptFileKeepsItsLogAndTheFreshStoreDoesNotReadIt) {
    open()->setInt("Jetons", 1);
    // A writer killed after a commit leaves its last writes in the log only.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::string warning;
        auto s = PrefStore::open(m_file, &warning);
        s->setInt("Jetons", 999);
        s->commit();
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const fs::path log = fs::path(m_file) += "-wal";
    ASSERT_GT(fs::file_size(log), 0u);
    std::string bytes = readBytes(m_file);
    std::memcpy(bytes.data(), "scrambled header", 16);
    writeBytes(m_file, bytes);
    const std::string logBytes = readBytes(log);

    std::string warning;
    auto s = PrefStore::open(m_file, &warning);
    EXPECT_NE(warning.find(".corrupt-1"), std::string::npos) << warning;
    EXPECT_TRUE(s->all().empty());
    EXPECT_TRUE(readBytes(fs::path(m_file) += ".corrupt-1") == bytes);
    EXPECT_TRUE(readBytes(fs::path(m_file) += ".corrupt-1-wal") == logBytes);
}

// Runs SQL on a database in WAL mode and closes it without folding the log in,
// as a program killed after its commit would; returns the log's bytes.
std::string leaveLog(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    return readBytes(fs::path(file) += "-wal");
}

// Writes the log header's checksum again after an edit, as SQLite computes it.
void resumLogHeader(std::string& log) {
    auto word = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(log[at + i]);
        if (static_cast<unsigned char>(log[3]) == 0x82)  // little-endian checksums
            v = __builtin_bswap32(v);
        return v;
    };
    uint32_t s1 = 0, s2 = 0;
    for (size_t i = 0; i < 24; i += 8) {
        s1 += word(i) + s2;
        s2 += word(i + 4) + s1;
    }
    for (int k = 0; k < 4; ++k) {
        log[24 + size_t(k)] = char(s1 >> (24 - 8 * k));
        log[28 + size_t(k)] = char(s2 >> (24 - 8 * k));
    }
}

// A log beside the store that is not its own is set aside (kept) and the
// player's keys stay as the file has them.
TEST_F(PrefStoreTest, ForeignLogIsMovedAsideAndTheStoreKept) {
    struct LogCase {
        const char* name;
        std::function<std::string(const fs::path& dir)> make;  // the log's bytes
        const char* says;
    };
    const LogCase cases[] = {
        {"another program's database",
         [](const fs::path& dir) {
             return leaveLog(dir / "other.db", "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1);");
         },
         "belongs to another program's database"},
        {"another page size",
         [](const fs::path& dir) {
             return leaveLog(dir / "small.db", "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; CREATE TABLE t(x);");
         },
         "has pages of 1024 bytes"},
        // Its log rewrites page 2 only, where the player's file keeps its keys:
        // nothing in the log's header tells, but read through it the file fails
        // its integrity check, and alone it passes.
        {"another program's database, first page untouched",
         [](const fs::path& dir) {
             sql(dir / "rows.db", "PRAGMA journal_mode=WAL; CREATE TABLE t(x);");
             return leaveLog(dir / "rows.db", "INSERT INTO t VALUES(1), (2), (3);");
         },
         "alone it is sound"},
        {"not a log at all", [](const fs::path&) { return std::string(5000, 'z'); }, "is not a write-ahead log"},
        // The frame loop would read a page's header fields past a page this small.
        {"an impossible page size",
         [](const fs::path& dir) {
             std::string log = leaveLog(dir / "other3.db", "PRAGMA journal_mode=WAL; CREATE TABLE t(x);");
             log[8] = log[9] = log[10] = 0;
             log[11] = 64;
             resumLogHeader(log);
             return log;
         },
         "has an impossible page size of 64 bytes"},
        {"a damaged log header",
         [](const fs::path& dir) {
             std::string log = leaveLog(dir / "other2.db", "PRAGMA journal_mode=WAL; CREATE TABLE t(x);");
             log[13] = char(log[13] ^ 4);
             return log;
         },
         "has a damaged header"},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = m_dir / c.name;
        fs::create_directories(dir);
        const fs::path file = dir / "prefs.db", log = fs::path(file) += "-wal";
        {
            auto s = open(file);
            s->setInt("Jetons", 7);
            s->setString("detector", "vorn2");
        }
        const std::string bytes = c.make(dir);
        ASSERT_FALSE(bytes.empty());
        writeBytes(log, bytes);

        std::string warning;
        {
            auto s = PrefStore::open(file, &warning);
            EXPECT_NE(warning.find(c.says), std::string::npos) << warning;
            EXPECT_NE(warning.find(log.string() + ".foreign-1"), std::string::npos) << warning;
            EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
            EXPECT_EQ(s->getInt("Jetons"), 7);
            EXPECT_EQ(s->getString("detector"), "vorn2");
            EXPECT_EQ(s->getString("more1"), "");
            s->setInt("Jetons", 8);
        }
        EXPECT_TRUE(readBytes(fs::path(log) += ".foreign-1") == bytes) << "the log was changed";
        EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt-1"));
        EXPECT_EQ(open(file)->getInt("Jetons"), 8);
    }
}

// A place that is not a file is nobody's damage: one line, a store in memory
// whose writes all show as unsaved, and nothing moved or removed.
TEST_F(PrefStoreTest, PlaceThatCannotHoldAStorePlaysOnInMemoryAndTouchesNothing) {
    writeBytes(m_dir / "plain", "a file where a folder should be");
    fs::create_directories(m_dir / "folder.db" / "inside");
    writeBytes(m_dir / "outside", "another program's file");
    const fs::path linked = m_dir / "data" / "prefs.db";
    fs::create_directories(linked.parent_path());
    fs::create_symlink(m_dir / "outside", linked);
    struct Place {
        const char* name;
        fs::path file;
        fs::path kept;  // a folder or file that must stay as it was
    };
    const Place places[] = {
        {"the folder is a file", m_dir / "plain" / "prefs.db", m_dir / "plain"},
        {"the store is a folder", m_dir / "folder.db", m_dir / "folder.db" / "inside"},
        {"the log is a folder", m_file, fs::path(m_file) += "-wal"},
        {"the index is a folder", m_file, fs::path(m_file) += "-shm"},
        {"a link out of the data folder", linked, m_dir / "outside"},
    };
    makeStore(m_file, 2);
    const std::string storeBytes = readBytes(m_file);
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const bool side = p.kept.string().ends_with("-wal") || p.kept.string().ends_with("-shm");
        if (side) fs::create_directories(p.kept / "inside");
        std::string warning;
        std::unique_ptr<PrefStore> s;
        ASSERT_NO_THROW(s = PrefStore::open(p.file, &warning));
        EXPECT_EQ(s->opened(), PrefStore::Opened::NotSaved);
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 0) << warning;
        EXPECT_NE(warning.find("cannot be saved"), std::string::npos) << warning;
        s->setInt("Jetons", 5);
        s->commit();
        EXPECT_EQ(s->getInt("Jetons"), 5);
        EXPECT_EQ(s->unsavedKeys(), std::vector<std::string>{"Jetons"});
        s.reset();
        EXPECT_TRUE(fs::exists(p.kept));
        if (side) {
            EXPECT_TRUE(fs::is_directory(p.kept / "inside"));
            EXPECT_TRUE(readBytes(m_file) == storeBytes);
            fs::remove_all(p.kept);
        }
    }
    EXPECT_EQ(readBytes(m_dir / "plain"), "a file where a folder should be");
    EXPECT_EQ(readBytes(m_dir / "outside"), "another program's file");
    for (const auto& e : fs::recursive_directory_iterator(m_dir))
        EXPECT_EQ(e.path().string().find(".corrupt"), std::string::npos) << e.path();
}

TEST_F(PrefStoreTest, MissingFolderIsCreated) {
    const fs::path nested = m_dir / "a" / "b" / "prefs.db";
    open(nested)->setInt("Privacy", 1);
    EXPECT_EQ(open(nested)->getInt("Privacy"), 1);
}

// A write the disk refuses must not pass as saved: it warns once per error,
// the game keeps the value, and it reaches the file once writes work again:
// with the next write, or when the store closes.
TEST_F(PrefStoreTest, RefusedWriteWarnsOnceKeepsTheValueAndIsSavedLater) {
    open()->setInt("before", 1);
    const std::string big(20000, 'b'), bigger(30000, 'c');

    for (const bool savedByNextWrite : {true, false}) {
        SCOPED_TRACE(savedByNextWrite ? "saved by the next write" : "saved on close");
        int err[2];
        ASSERT_EQ(pipe(err), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(err[0]);
            dup2(err[1], 2);
            signal(SIGXFSZ, SIG_IGN);
            std::string warning;
            auto s = PrefStore::open(m_file, &warning);
            s->setInt("warm", 1);
            s->commit();  // the log file now has a size to cap
            rlimit normal{};
            getrlimit(RLIMIT_FSIZE, &normal);
            rlimit capped = normal;
            capped.rlim_cur = rlim_t(fs::file_size(fs::path(m_file) += "-wal"));
            setrlimit(RLIMIT_FSIZE, &capped);
            s->setString("big", big);
            s->commit();
            if (s->getString("big") != big) _exit(10);
            s->setString("big", bigger);
            s->setInt("other", 5);
            s->commit();
            if (s->getString("big") != bigger || s->getInt("other") != 5) _exit(11);
            if (s->unsavedKeys() != std::vector<std::string>{"big", "other"}) _exit(12);
            setrlimit(RLIMIT_FSIZE, &normal);
            if (savedByNextWrite) {
                s->setInt("after", 3);
                s->commit();
                raise(SIGKILL);
            }
            s.reset();
            _exit(0);
        }
        close(err[1]);
        std::string output;
        char buf[4096];
        ssize_t got;
        while ((got = read(err[0], buf, sizeof buf)) > 0) output.append(buf, size_t(got));
        close(err[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (savedByNextWrite)
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << output;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find(m_file.string()), std::string::npos) << output;
        EXPECT_NE(output.find("\"big\""), std::string::npos) << output;

        auto s = open();
        EXPECT_TRUE(s->getString("big") == bigger);
        EXPECT_EQ(s->getInt("other"), 5);
        EXPECT_EQ(s->getInt("after"), savedByNextWrite ? 3 : 0);
        EXPECT_EQ(s->getInt("warm"), 1);
        s->setString("big", "");
        s->setInt("other", 0);
        s->setInt("after", 0);
    }
}

}  // namespace

namespace {
// A session that closes with writes it could not save leaves a mark the next
// open reads once, so the player hears of it when the game comes back.
TEST_F(PrefStoreTest, ASessionThatClosedUnsavedIsToldAtTheNextOpenOnce) {
    open()->setInt("Jetons", 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);  // the write lock
    {
        auto s = open();
        s->setInt("Jetons", 6);
        s->commit();
        EXPECT_FALSE(s->unsavedKeys().empty());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const fs::path mark = fs::path(m_file) += ".unsaved";
    EXPECT_TRUE(fs::exists(mark));
    {
        auto s = open();
        EXPECT_EQ(s->opened(), PrefStore::Opened::LastSessionUnsaved);
        EXPECT_EQ(s->getInt("Jetons"), 5);
    }
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_EQ(open()->opened(), PrefStore::Opened::Sound);
}
}  // namespace
