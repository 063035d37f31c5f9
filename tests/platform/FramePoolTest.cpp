#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "core/FramePool.h"

namespace fp = bs::framePool;

// Frames of every size class, and past the largest, are usable memory of the
// size asked, distinct while held; the pool takes them back and gives them out again.
TEST(FramePool, FramesOfEverySizeAreDistinctUsableAndReturned) {
    const std::size_t sizes[] = {1, fp::kGrain - 1, fp::kGrain, fp::kGrain + 1, 500, fp::kLargest, fp::kLargest + 1};
    struct Held {
        void* p;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Held> held;
    std::set<void*> seen;
    for (int round = 0; round < 20; ++round)  // more than a batch of each class
        for (std::size_t s : sizes) {
            void* p = fp::allocate(s);
            ASSERT_NE(p, nullptr);
            const auto mark = static_cast<unsigned char>(held.size() % 251 + 1);
            std::memset(p, mark, s);  // the sanitizer build checks the size
            EXPECT_TRUE(seen.insert(p).second) << "a frame handed out twice while held";
            held.push_back({p, s, mark});
        }
    for (const Held& h : held) {
        const auto* bytes = static_cast<unsigned char*>(h.p);
        for (std::size_t i = 0; i < h.size; ++i) ASSERT_EQ(bytes[i], h.mark) << "frames overlap";
    }
    for (const Held& h : held) fp::release(h.p, h.size);
    fp::release(nullptr, 16);  // nothing to give back

#if !defined(__SANITIZE_ADDRESS__)
    // Pooled: the last frame given back is the next one given out in its class.
    void* a = fp::allocate(100);
    fp::release(a, 100);
    EXPECT_EQ(fp::allocate(100), a);
    fp::release(a, 100);
#endif
}
