#pragma once
#include <cstddef>

namespace bs {

// Memory for coroutine frames. Every routine a behaviour starts needs one, and
// levels start them over and over (every block's contacts, every fire burst):
// freed frames go back on a list kept per size, so a steady game starts its
// routines without touching the heap. Frames above kLargest come from the
// heap. Under the address sanitizer every frame does, so it sees each one.
namespace framePool {
inline constexpr std::size_t kGrain = 64;
inline constexpr std::size_t kLargest = 2048;
// Makes the lists ready (the engine does, before any level runs).
void prepare();
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
}  // namespace framePool

}  // namespace bs
