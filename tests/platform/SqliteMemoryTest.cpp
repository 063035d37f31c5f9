// SQLite's memory as the store installs it (at start-up, before any store
// opens): blocks in power-of-two classes from 16 bytes to 64 KiB, kept for
// reuse; larger ones straight from the heap at their exact size.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>

namespace {

void fill(void* p, size_t n, unsigned char seed) {
    auto* b = static_cast<unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(seed + i * 7);
}

// The first n bytes are still what fill(seed) wrote.
bool holds(const void* p, size_t n, unsigned char seed) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != static_cast<unsigned char>(seed + i * 7)) return false;
    return true;
}

}  // namespace

TEST(SqliteMemory, BlocksAreSizedByClassAlignedAndExactPastThePool) {
    struct Case {
        int asked;
        sqlite3_uint64 size;
    };
    const Case cases[] = {{1, 16},      {16, 16},       {17, 32},       {100, 128},      {4096, 4096},
                          {4097, 8192}, {65536, 65536}, {65537, 65537}, {200000, 200000}};
    for (const Case& c : cases) {
        void* p = sqlite3_malloc(c.asked);
        ASSERT_NE(p, nullptr) << c.asked;
        EXPECT_EQ(sqlite3_msize(p), c.size) << c.asked;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << c.asked;
        std::memset(p, 0xab, size_t(c.size));  // all of it is the caller's (the sanitizer build checks)
        sqlite3_free(p);
    }
}

TEST(SqliteMemory, AFreedBlockIsGivenOutAgainInItsClass) {
    void* a = sqlite3_malloc(100);
    void* b = sqlite3_malloc(100);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    sqlite3_free(a);
    EXPECT_EQ(sqlite3_malloc(120), a);  // same class, last freed first
    void* other = sqlite3_malloc(20);   // another class does not take it
    EXPECT_NE(other, a);
    sqlite3_free(other);
    sqlite3_free(a);
    sqlite3_free(b);
}

TEST(SqliteMemory, ReallocKeepsTheContentAcrossClassesAndThePoolsEdge) {
    void* p = sqlite3_malloc(100);
    ASSERT_NE(p, nullptr);
    fill(p, 100, 3);
    // Shrinking, or growing within the class, keeps the block.
    EXPECT_EQ(sqlite3_realloc(p, 50), p);
    EXPECT_EQ(sqlite3_realloc(p, 128), p);
    EXPECT_TRUE(holds(p, 50, 3));

    struct Step {
        int size;
        sqlite3_uint64 msize;
        size_t kept;  // bytes of the fill that must survive
    };
    const Step steps[] = {
        {1000, 1024, 50}, {100000, 100000, 50}, {150000, 150000, 50}, {90000, 90000, 50}, {300, 512, 50}};
    fill(p, 50, 3);
    for (const Step& s : steps) {
        void* q = sqlite3_realloc(p, s.size);
        ASSERT_NE(q, nullptr) << s.size;
        p = q;
        EXPECT_EQ(sqlite3_msize(p), s.msize) << s.size;
        EXPECT_TRUE(holds(p, s.kept, 3)) << "content lost going to " << s.size;
        std::memset(static_cast<unsigned char*>(p) + s.kept, 0, size_t(s.msize) - s.kept);
    }
    sqlite3_free(p);
}
