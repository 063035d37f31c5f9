// Template files through the real loader: a scene places two copies, so the
// template is read, built, copied and each copy wired and run for a frame.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::scratch(R"({"scenes": ["scenes/fuzz.json"]})",
                                    R"({"name": "T", "objects": [{"name": "A", "template": "Fuzz"},)"
                                    R"( {"name": "B", "template": "Fuzz", "position": [2, 0]}]})");
    fuzz::writeFile(dir / "templates/Fuzz.json", fuzz::text(data, size));
    fuzz::loadAndRun(*fuzz::engine(dir), 0, 1);
    return 0;
}
