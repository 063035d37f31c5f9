#pragma once

namespace bs {

// What the last drawn frame cost the GPU, as the renderer counted it: for the
// dump and the benchmarks. A run that draws nothing (headless without a
// screenshot) keeps zeros.
struct DrawStats {
    // Runs of consecutive draws with the same texture and blending: what a
    // batching GPU backend sends as one call.
    int drawCalls = 0;
    // Every SDL draw before merging (copies, fills, geometry batches).
    int sdlDraws = 0;
    // Draw calls whose texture differs from the one before.
    int textureSwitches = 0;
    // Pixels drawn with blending on, in screens of the frame's size.
    double screensBlended = 0;
    // Frames drawn so far.
    long framesDrawn = 0;
    // Of those, the frames that drew the world: not those that stretched a
    // still world's target again as it was.
    long worldPasses = 0;
};

}  // namespace bs
