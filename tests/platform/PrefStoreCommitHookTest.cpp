#include <sqlite3.h>

#include <gtest/gtest.h>

#include "store/PrefStore.h"
#include "support/TempDir.h"

namespace {

// What another connection (or a copy of the file) sees of one key.
int committedInt(const std::string& file, const char* key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// The browser build copies the data folder to the page's storage from this
// hook, so the commit must already be in the file when it runs; a commit with
// nothing written runs no SQL and no hook.
TEST(PrefStoreCommitHookTest, RunsOncePerCommitWithItsWritesAlreadyInTheFile) {
    testing_support::TempDir dir;
    const std::string file = dir / "prefs.sqlite";
    auto store = bs::PrefStore::open(file, nullptr);
    std::vector<int> seen;
    store->setAfterCommit([&] { seen.push_back(committedInt(file, "Jetons")); });
    store->setInt("Jetons", 5);
    store->commit();
    store->setInt("Jetons", 105);
    store->setString("detector", "vorn3");
    EXPECT_EQ(committedInt(file, "Jetons"), 5) << "a write waits for its commit";
    store->commit();
    store->commit();
    EXPECT_EQ(seen, (std::vector<int>{5, 105}));
}

TEST(PrefStoreCommitHookTest, StoreWithoutAFileNeverRunsIt) {
    auto store = bs::PrefStore::inMemory();
    int calls = 0;
    store->setAfterCommit([&] { ++calls; });
    store->setInt("Jetons", 5);
    store->commit();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(store->getInt("Jetons"), 5);
}

}  // namespace
