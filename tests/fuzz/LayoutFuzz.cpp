// Text-map layouts expanded into a scene through the real loader, with the
// game's own templates behind the legend, then a few frames of physics.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::scratch(R"({"scenes": ["scenes/fuzz.json"]})");
    static const bool sceneWritten = [&] {
        fuzz::writeFile(dir / "scenes/fuzz.json",
                        R"({"name": "L", "layouts": [{"name": "Terrain", "file": "levels/fuzz.txt"}]})");
        return true;
    }();
    (void)sceneWritten;
    fuzz::writeFile(dir / "levels/fuzz.txt", fuzz::text(data, size));
    auto e = fuzz::engine(dir);
    try {
        e->scenes().loadNow(0);
        for (int k = 0; k < 3; ++k) e->frame(fuzz::kDt);
    } catch (const bs::DataError&) {
    }
    return 0;
}
