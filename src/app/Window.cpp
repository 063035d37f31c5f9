#include "Window.h"

#include "platform/Errors.h"

namespace app {

void runWindowed(bs::Engine&, const Options&, Script*) {
    throw bs::DataError("this build has no window yet; run with --headless");
}

}  // namespace app
