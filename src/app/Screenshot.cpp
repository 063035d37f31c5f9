#include "Screenshot.h"

#include "platform/SoftwareFrame.h"

namespace app {

void saveScreenshot(bs::Engine& e, const std::filesystem::path& file) { bs::SoftwareFrame::screenshot(e, file); }

}  // namespace app
