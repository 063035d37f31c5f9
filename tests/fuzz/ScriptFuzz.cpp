// libFuzzer's entry for the script target (FuzzTargets.h).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzz::scriptInput(fuzz::text(data, size));
    return 0;
}
