#pragma once
#include <cstdint>
#include <functional>

namespace bs {

// Designates a scene object by slot and generation. A generation is never
// given out twice, so an old handle can tell that its object is gone.
struct Handle {
    uint32_t slot = 0;
    uint32_t gen = 0;  // 0 = unset
    bool isSet() const { return gen != 0; }
    friend bool operator==(Handle, Handle) = default;
};

}  // namespace bs

template <>
struct std::hash<bs::Handle> {
    // Slot and generation both reach the low bits, also where size_t has 32.
    size_t operator()(bs::Handle h) const noexcept {
        uint64_t k = (uint64_t(h.slot) << 32 | h.gen) * 0x9E3779B97F4A7C15ull;
        return size_t(k ^ (k >> 32));
    }
};
