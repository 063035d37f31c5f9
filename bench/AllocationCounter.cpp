#include "AllocationCounter.h"

#include <cerrno>
#include <cstddef>

// glibc's own entry points: the replacements below count, then hand over.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
}

namespace {
// Relaxed atomics: SDL's helper threads allocate too.
long g_allocations = 0;
inline void counted() { __atomic_add_fetch(&g_allocations, 1, __ATOMIC_RELAXED); }
}  // namespace

long bench::allocations() { return __atomic_load_n(&g_allocations, __ATOMIC_RELAXED); }

extern "C" {
void* malloc(size_t n) {
    counted();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    counted();
    return __libc_calloc(n, size);
}
// A realloc may move the block: it counts as one, except when it only frees.
void* realloc(void* p, size_t n) {
    if (n) counted();
    return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) {
    counted();
    return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
    counted();
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
    if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
    counted();
    void* p = __libc_memalign(align, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(size_t n) {
    counted();
    return __libc_valloc(n);
}
void* pvalloc(size_t n) {
    counted();
    return __libc_pvalloc(n);
}
}
