// Replay scripts parsed and applied to level 1 of the game: pointer events,
// holds and clicks on real buttons. Dumps and screenshots are parsed but not
// taken: the fuzzer must not write files wherever an input names.
#include <algorithm>

#include "FuzzSupport.h"
#include "app/Script.h"

namespace {
constexpr int kMaxFrames = 240;  // enough to reach the start button and a few taps
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::scratch(R"({"scenes": ["scenes/menu.json", "scenes/level1.json"]})");
    std::optional<app::Script> script;
    try {
        script = app::Script::parseText(fuzz::text(data, size), "fuzz.txt");
    } catch (const bs::DataError&) {
        return 0;
    }
    auto e = fuzz::engine(dir);
    try {
        e->scenes().loadNow(1);
        const int frames = std::min(script->lastFrame() + 1, kMaxFrames);
        for (int k = 1; k <= frames; ++k) {
            script->applyInput(k, *e);
            e->frame(fuzz::kDt);
        }
    } catch (const bs::DataError&) {
    }
    return 0;
}
