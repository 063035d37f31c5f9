#pragma once
#include <cstdint>

namespace bs {

// Seeded pseudo-random numbers (PCG32), the same sequence on every platform
// for the same seed.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t next();
    // An integer in [minInclusive, maxExclusive); min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);

private:
    uint64_t m_state = 0;
    uint64_t m_inc = 0;
};

}  // namespace bs
