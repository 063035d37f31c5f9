/*
 * Hands the engine and path to the software renderer's screenshot function.
 */
#include "app/Screenshot.h"

#include "render/SoftwareFrame.h"

namespace app {

void saveScreenshot(bs::Engine& e, const std::filesystem::path& file) { bs::SoftwareFrame::screenshot(e, file); }

}  // namespace app
