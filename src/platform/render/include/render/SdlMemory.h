#pragma once
#include <cstddef>

namespace bs {

// Gives SDL (and SDL_image, SDL_ttf, SDL_mixer, which allocate through it)
// its memory from lists of freed blocks kept per size class. SDL's software
// renderer makes and frees a temporary surface for every blended triangle and
// every turned or mirrored copy; with these lists a steady frame takes them
// from blocks the frames before it freed and never goes to the heap. Must run
// before SDL allocates anything (a static initialiser); true when SDL took it.
bool installSdlMemory();

// Frees the kept blocks of atLeast bytes or more; the bytes freed. A decoded
// sprite passes through SDL (the PNG as read, before its conversion), and a
// block that large is seldom a frame's: kept, it would stay for the run.
size_t handBackKeptBlocks(size_t atLeast);

struct SdlMemoryStats {
    bool installed = false;
    long heapAllocations = 0;  // blocks taken from the heap since start
    size_t keptBytes = 0;      // freed blocks held for reuse
};
SdlMemoryStats sdlMemoryStats();

}  // namespace bs
