// Scene files through the real loader: read, build, resolve, activate, a few
// frames of every hook, then the dump of what came of it. Bad data must end
// as one DataError; anything else (a crash, another exception) is a finding.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/Dump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::scratch(R"({"scenes": ["scenes/fuzz.json"]})");
    fuzz::writeFile(dir / "scenes/fuzz.json", fuzz::text(data, size));
    auto e = fuzz::engine(dir);
    if (fuzz::loadAndRun(*e, 0, 3)) (void)app::makeDump(*e).dump(2, ' ', false, bs::Json::error_handler_t::replace);
    return 0;
}
