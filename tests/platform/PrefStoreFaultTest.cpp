// What each SQLite result does to the player's file: a shim over the real
// unix VFS makes one call fail with one result code, as a full disk, too few
// descriptors or a failing device would. Only damage may move the store
// aside; every condition leaves the file byte for byte and takes the
// unsaved-progress path.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "store/PrefStore.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using bs::PrefStore;

enum class Call { Open, Read, Write, ShmMap, Lock };

struct Fault {
    Call call;
    const char* file;  // the name ends so: "" for the store, "-wal" for its log
    int rc;
    int times = 0;  // fails only the first so many calls; 0: every one
};

const Fault* g_fault = nullptr;
int g_hits = 0;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim;

bool hits(Call c, const char* name) {
    if (!g_fault || g_fault->call != c || !name) return false;
    const std::string_view n(name), end(g_fault->file);
    const bool match = end.empty() ? !n.ends_with("-wal") && !n.ends_with("-journal") : n.ends_with(end);
    if (!match) return false;
    return g_fault->times == 0 || g_hits++ < g_fault->times;
}

// The real file's state follows ours in the same allocation.
struct ShimFile {
    sqlite3_file base;
    const char* name;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
ShimFile* shim(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }
const sqlite3_io_methods* realMethods(sqlite3_file* f) { return shim(f)->real()->pMethods; }

int xClose(sqlite3_file* f) { return realMethods(f)->xClose(shim(f)->real()); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    if (hits(Call::Read, shim(f)->name)) return g_fault->rc;
    return realMethods(f)->xRead(shim(f)->real(), p, n, at);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (hits(Call::Write, shim(f)->name)) return g_fault->rc;
    return realMethods(f)->xWrite(shim(f)->real(), p, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 n) { return realMethods(f)->xTruncate(shim(f)->real(), n); }
int xSync(sqlite3_file* f, int flags) { return realMethods(f)->xSync(shim(f)->real(), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* n) { return realMethods(f)->xFileSize(shim(f)->real(), n); }
int xLock(sqlite3_file* f, int l) {
    if (hits(Call::Lock, shim(f)->name)) return g_fault->rc;
    return realMethods(f)->xLock(shim(f)->real(), l);
}
int xUnlock(sqlite3_file* f, int l) { return realMethods(f)->xUnlock(shim(f)->real(), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return realMethods(f)->xCheckReservedLock(shim(f)->real(), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return realMethods(f)->xFileControl(shim(f)->real(), op, arg); }
int xSectorSize(sqlite3_file* f) { return realMethods(f)->xSectorSize(shim(f)->real()); }
int xDeviceCharacteristics(sqlite3_file* f) { return realMethods(f)->xDeviceCharacteristics(shim(f)->real()); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    if (hits(Call::ShmMap, shim(f)->name)) return g_fault->rc;
    return realMethods(f)->xShmMap(shim(f)->real(), region, size, extend, p);
}
int xShmLock(sqlite3_file* f, int at, int n, int flags) {
    return realMethods(f)->xShmLock(shim(f)->real(), at, n, flags);
}
void xShmBarrier(sqlite3_file* f) { realMethods(f)->xShmBarrier(shim(f)->real()); }
int xShmUnmap(sqlite3_file* f, int del) { return realMethods(f)->xShmUnmap(shim(f)->real(), del); }
int xFetch(sqlite3_file*, sqlite3_int64, int, void** p) {
    *p = nullptr;  // no memory map: every read goes through xRead
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* s = shim(f);
    s->base.pMethods = nullptr;
    s->name = name;
    if (hits(Call::Open, name)) return g_fault->rc;
    const int rc = g_real->xOpen(g_real, name, s->real(), flags, outFlags);
    if (s->real()->pMethods) s->base.pMethods = &kMethods;
    return rc;
}

// Installs the shim as the default VFS for the test's lifetime.
struct ShimVfs {
    ShimVfs() {
        g_real = sqlite3_vfs_find(nullptr);
        g_shim = *g_real;
        g_shim.zName = "faults";
        g_shim.szOsFile = int(sizeof(ShimFile)) + g_real->szOsFile;
        g_shim.xOpen = xOpen;
        sqlite3_vfs_register(&g_shim, 1);
    }
    ~ShimVfs() {
        g_fault = nullptr;
        sqlite3_vfs_register(g_real, 1);
        sqlite3_vfs_unregister(&g_shim);
    }
};

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool anythingMovedAside(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().string().find(".corrupt") != std::string::npos ||
            e.path().string().find(".foreign") != std::string::npos)
            return true;
    return false;
}

struct Row {
    const char* name;
    Fault fault;
};

TEST(PrefStoreFaults, EveryConditionLeavesTheFileAndTakesTheUnsavedPath) {
    const Row rows[] = {
        {"the index cannot grow (a full disk)", {Call::ShmMap, "", SQLITE_IOERR_SHMSIZE}},
        {"the index cannot be opened", {Call::ShmMap, "", SQLITE_IOERR_SHMOPEN}},
        {"the index cannot be mapped", {Call::ShmMap, "", SQLITE_IOERR_SHMMAP}},
        {"the log cannot be opened (no descriptors)", {Call::Open, "-wal", SQLITE_CANTOPEN}},
        {"the store cannot be opened (no descriptors)", {Call::Open, "", SQLITE_CANTOPEN}},
        {"the log is on a full disk", {Call::Write, "-wal", SQLITE_FULL}},
        {"the log cannot be written", {Call::Write, "-wal", SQLITE_IOERR_WRITE}},
        {"the store cannot be read (a failing device)", {Call::Read, "", SQLITE_IOERR_READ}},
        {"the store is locked by another program", {Call::Lock, "", SQLITE_BUSY}},
        {"no memory", {Call::Read, "", SQLITE_NOMEM}},
        {"the store is read-only", {Call::Write, "-wal", SQLITE_READONLY}},
    };
    testing_support::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    PrefStore::open(file, nullptr)->setInt("Jetons", 7);  // committed and folded in on close
    const std::string before = readBytes(file);
    ASSERT_FALSE(before.empty());

    ShimVfs vfs;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_fault = &row.fault;
        std::string warning;
        std::unique_ptr<PrefStore> s;
        ASSERT_NO_THROW(s = PrefStore::open(file, &warning));
        EXPECT_NE(s->opened(), PrefStore::Opened::MovedAside) << warning;
        s->setInt("Jetons", 8);
        s->commit();
        EXPECT_EQ(s->getInt("Jetons"), 8) << "the game plays on with the value";
        EXPECT_EQ(s->unsavedKeys(), std::vector<std::string>{"Jetons"}) << warning;
        s.reset();
        g_fault = nullptr;

        EXPECT_FALSE(anythingMovedAside(dir.path));
        EXPECT_TRUE(readBytes(file) == before) << "the file was touched";
        auto again = PrefStore::open(file, &warning);
        EXPECT_EQ(warning, "");
        EXPECT_EQ(again->getInt("Jetons"), 7);
    }
}

// The other side of the line: what SQLite calls damage in the file moves it
// aside, bytes kept, and a fresh store starts.
TEST(PrefStoreFaults, DamageReportedByTheStoreMovesItAside) {
    const Row rows[] = {
        {"the store reads as corrupt", {Call::Read, "", SQLITE_CORRUPT, 1}},
        {"the store reads as not a database", {Call::Read, "", SQLITE_NOTADB, 1}},
    };
    ShimVfs vfs;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing_support::TempDir dir;
        const fs::path file = dir / "prefs.sqlite";
        PrefStore::open(file, nullptr)->setInt("Jetons", 7);
        const std::string before = readBytes(file);
        g_fault = &row.fault;
        g_hits = 0;
        std::string warning;
        std::unique_ptr<PrefStore> s;
        ASSERT_NO_THROW(s = PrefStore::open(file, &warning));
        g_fault = nullptr;
        EXPECT_EQ(s->opened(), PrefStore::Opened::MovedAside) << warning;
        EXPECT_NE(warning.find(".corrupt-1"), std::string::npos) << warning;
        EXPECT_TRUE(readBytes(fs::path(file) += ".corrupt-1") == before);
        EXPECT_EQ(s->getInt("Jetons"), 0) << "a fresh store";
        s->setInt("Jetons", 3);
        s->commit();
        EXPECT_TRUE(s->unsavedKeys().empty());
    }
}

}  // namespace
