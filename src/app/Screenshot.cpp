#include "Screenshot.h"

#include "platform/Errors.h"

namespace app {

void saveScreenshot(bs::Engine&, const std::filesystem::path& file) {
    throw bs::DataError(file.string() + ": screenshots need the renderer, which this build does not have yet");
}

}  // namespace app
