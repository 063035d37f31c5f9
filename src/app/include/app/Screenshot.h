#pragma once
#include <filesystem>

namespace bs {
class Engine;
}

namespace app {

// Renders the current frame in software and saves it as PNG.
void saveScreenshot(bs::Engine& e, const std::filesystem::path& file);

}  // namespace app
