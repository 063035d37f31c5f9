#include "SqliteMemory.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace bs {
namespace {
// Blocks of 16 bytes to 64 KiB in powers of two, each after a header that
// holds its class; larger ones go to the heap as they come.
constexpr int kClasses = 13;
constexpr size_t kSmallest = 16;
constexpr size_t kHeader = 16;  // keeps the block 16-byte aligned
constexpr uint64_t kLarge = ~uint64_t(0);

struct FreeBlock {
    FreeBlock* next;
};

std::mutex g_lock;
FreeBlock* g_free[kClasses] = {};

size_t classSize(int c) { return kSmallest << c; }

int classFor(size_t n) {
    for (int c = 0; c < kClasses; ++c)
        if (n <= classSize(c)) return c;
    return -1;
}

uint64_t& header(void* block) { return *reinterpret_cast<uint64_t*>(static_cast<unsigned char*>(block) - kHeader); }

void* give(int n) {
    if (n <= 0) return nullptr;
    const int c = classFor(size_t(n));
    unsigned char* raw = nullptr;
    if (c < 0) {
        raw = static_cast<unsigned char*>(std::malloc(kHeader + size_t(n)));
        if (!raw) return nullptr;
        *reinterpret_cast<uint64_t*>(raw) = kLarge;
        reinterpret_cast<uint64_t*>(raw)[1] = uint64_t(n);
        return raw + kHeader;
    }
    {
        std::lock_guard<std::mutex> hold(g_lock);
        if (FreeBlock* b = g_free[c]) {
            g_free[c] = b->next;
            return b;
        }
    }
    raw = static_cast<unsigned char*>(std::malloc(kHeader + classSize(c)));
    if (!raw) return nullptr;
    *reinterpret_cast<uint64_t*>(raw) = uint64_t(c);
    return raw + kHeader;
}

void take(void* p) {
    if (!p) return;
    const uint64_t c = header(p);
    if (c == kLarge) {
        std::free(static_cast<unsigned char*>(p) - kHeader);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    std::lock_guard<std::mutex> hold(g_lock);
    b->next = g_free[c];
    g_free[c] = b;
}

int sizeOf(void* p) {
    if (!p) return 0;
    const uint64_t c = header(p);
    if (c == kLarge) return int(reinterpret_cast<uint64_t*>(static_cast<unsigned char*>(p) - kHeader)[1]);
    return int(classSize(int(c)));
}

void* resize(void* p, int n) {
    if (!p) return give(n);
    const int have = sizeOf(p);
    if (n <= have && header(p) != kLarge) return p;  // the block already has room
    void* q = give(n);
    if (!q) return nullptr;
    std::memcpy(q, p, size_t(have < n ? have : n));
    take(p);
    return q;
}

int roundUp(int n) {
    const int c = classFor(size_t(n));
    return c < 0 ? n : int(classSize(c));
}

int start(void*) { return SQLITE_OK; }
void stop(void*) {}
}  // namespace

bool installSqliteMemory() {
    static const sqlite3_mem_methods methods{give, take, resize, sizeOf, roundUp, start, stop, nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

}  // namespace bs
