#include "render/SdlMemory.h"

#include <SDL.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace bs {
namespace {
// Classes: 16 to 256 bytes in steps of 16, then four to an octave up to
// 4 MiB (a block is never more than a quarter larger than asked); larger
// blocks go to the heap as they come. Each block follows a header holding
// its class, or its size when it is large.
constexpr size_t kStep = 16;
constexpr size_t kSmallTop = 256;
constexpr int kSmallClasses = 16;
constexpr int kOctaves = 14;  // to 4 MiB: a frame's temporaries are far smaller; larger blocks go back at once
constexpr int kClasses = kSmallClasses + 4 * kOctaves;
constexpr size_t kHeader = 16;  // keeps the block 16-byte aligned
constexpr uint64_t kLarge = ~uint64_t(0);
// Freed blocks past this are handed back to the heap: a burst of odd sizes
// does not stay resident for the rest of the run.
constexpr size_t kKeepAtMost = size_t(16) << 20;

struct FreeBlock {
    FreeBlock* next;
};

constinit std::mutex g_lock;  // SDL's audio and helper threads allocate too
FreeBlock* g_free[kClasses] = {};
size_t g_kept = 0;
long g_heap = 0;
bool g_installed = false;

size_t classSize(int c) {
    if (c < kSmallClasses) return kStep * size_t(c + 1);
    const int octave = (c - kSmallClasses) / 4, quarter = (c - kSmallClasses) % 4;
    const size_t base = kSmallTop << octave;
    return base + base / 4 * size_t(quarter + 1);
}

int classFor(size_t n) {
    if (n <= kSmallTop) return n == 0 ? 0 : int((n - 1) / kStep);
    const int octave = int(std::bit_width(n - 1)) - 9;  // 256 << octave < n <= 512 << octave
    if (octave >= kOctaves) return -1;
    const size_t base = kSmallTop << octave, step = base / 4;
    return kSmallClasses + 4 * octave + int((n - base + step - 1) / step) - 1;
}

uint64_t* header(void* block) { return reinterpret_cast<uint64_t*>(static_cast<unsigned char*>(block) - kHeader); }

void* fromHeap(size_t bytes) {
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + bytes));
    if (raw) {
        std::lock_guard<std::mutex> hold(g_lock);
        ++g_heap;
    }
    return raw;
}

void* give(size_t n) {
    if (n == 0) n = 1;
    const int c = classFor(n);
    if (c < 0) {
        auto* raw = static_cast<uint64_t*>(fromHeap(n));
        if (!raw) return nullptr;
        raw[0] = kLarge;
        raw[1] = n;
        return reinterpret_cast<unsigned char*>(raw) + kHeader;
    }
    {
        std::lock_guard<std::mutex> hold(g_lock);
        if (FreeBlock* b = g_free[c]) {
            g_free[c] = b->next;
            g_kept -= classSize(c);
            return b;
        }
    }
    auto* raw = static_cast<uint64_t*>(fromHeap(classSize(c)));
    if (!raw) return nullptr;
    raw[0] = uint64_t(c);
    return reinterpret_cast<unsigned char*>(raw) + kHeader;
}

void take(void* p) {
    if (!p) return;
    const uint64_t c = *header(p);
    if (c != kLarge) {
        std::lock_guard<std::mutex> hold(g_lock);
        const size_t size = classSize(int(c));
        if (g_kept + size <= kKeepAtMost) {
            auto* b = static_cast<FreeBlock*>(p);
            b->next = g_free[c];
            g_free[c] = b;
            g_kept += size;
            return;
        }
    }
    std::free(header(p));
}

size_t sizeOf(void* p) {
    const uint64_t* h = header(p);
    return h[0] == kLarge ? size_t(h[1]) : classSize(int(h[0]));
}

void* giveZeroed(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    void* p = give(count * size);
    if (p) std::memset(p, 0, count * size);
    return p;
}

void* resize(void* p, size_t n) {
    if (!p) return give(n);
    const size_t have = sizeOf(p);
    if (n <= have && *header(p) != kLarge) return p;  // the block has room already
    void* q = give(n);
    if (!q) return nullptr;
    std::memcpy(q, p, have < n ? have : n);
    take(p);
    return q;
}
}  // namespace

bool installSdlMemory() {
    // Blocks SDL already holds came from another allocator: too late to swap.
    if (g_installed) return true;
    if (SDL_GetNumAllocations() != 0) return false;
    g_installed = SDL_SetMemoryFunctions(give, giveZeroed, resize, take) == 0;
    return g_installed;
}

size_t handBackKeptBlocks(size_t atLeast) {
    FreeBlock* out = nullptr;
    size_t bytes = 0;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        for (int c = 0; c < kClasses; ++c) {
            if (classSize(c) < atLeast) continue;
            while (FreeBlock* b = g_free[c]) {
                g_free[c] = b->next;
                g_kept -= classSize(c);
                bytes += classSize(c);
                b->next = out;
                out = b;
            }
        }
    }
    while (out) {
        FreeBlock* next = out->next;
        std::free(header(out));
        out = next;
    }
    return bytes;
}

SdlMemoryStats sdlMemoryStats() {
    std::lock_guard<std::mutex> hold(g_lock);
    return {g_installed, g_heap, g_kept};
}

}  // namespace bs
