// Template files through the real loader: a scene places two copies, so the
// template is read, built, copied and each copy wired and run for a frame.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::scratch(R"({"scenes": ["scenes/fuzz.json"]})");
    static const bool sceneWritten = [&] {
        fuzz::writeFile(dir / "scenes/fuzz.json",
                        R"({"name": "T", "objects": [{"name": "A", "template": "Fuzz"},)"
                        R"( {"name": "B", "template": "Fuzz", "position": [2, 0]}]})");
        return true;
    }();
    (void)sceneWritten;
    fuzz::writeFile(dir / "templates/Fuzz.json", fuzz::text(data, size));
    auto e = fuzz::engine(dir);
    try {
        e->scenes().loadNow(0);
        e->frame(fuzz::kDt);
    } catch (const bs::DataError&) {
    }
    return 0;
}
