#include "core/FramePool.h"

#include <new>

namespace bs::framePool {
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kClasses = kLargest / kGrain;
// Made ready ahead for every size class, and added when one runs dry.
constexpr int kBatch = 8;

struct FreeFrame {
    FreeFrame* next;
};

struct Lists {
    FreeFrame* head[kClasses] = {};
    Lists() {
        for (std::size_t c = 0; c < kClasses; ++c) refill(c);
    }
    void refill(std::size_t c) {
        const std::size_t bytes = (c + 1) * kGrain;
        // One block a batch: frames are few, and this memory lives as long as the program.
        auto* block = static_cast<unsigned char*>(::operator new(bytes* kBatch));
        for (int i = 0; i < kBatch; ++i) {
            auto* f = reinterpret_cast<FreeFrame*>(block + bytes * std::size_t(i));
            f->next = head[c];
            head[c] = f;
        }
    }
};

Lists& lists() {
    static Lists l;
    return l;
}

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
}  // namespace

void prepare() {
    if (kPooled) lists();
}

void* allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    Lists& l = lists();
    const std::size_t c = classOf(size);
    if (!l.head[c]) l.refill(c);
    FreeFrame* f = l.head[c];
    l.head[c] = f->next;
    return f;
}

void release(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(p);
        return;
    }
    Lists& l = lists();
    const std::size_t c = classOf(size);
    auto* f = static_cast<FreeFrame*>(p);
    f->next = l.head[c];
    l.head[c] = f;
}

}  // namespace bs::framePool
