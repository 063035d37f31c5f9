// Text-map layouts expanded into a scene through the real loader, with the
// game's own templates behind the legend, then a few frames of physics.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::scratch(R"({"scenes": ["scenes/fuzz.json"]})",
                                    R"({"name": "L", "layouts": [{"name": "Terrain", "file": "levels/fuzz.txt"}]})");
    fuzz::writeFile(dir / "levels/fuzz.txt", fuzz::text(data, size));
    fuzz::loadAndRun(*fuzz::engine(dir), 0, 3);
    return 0;
}
