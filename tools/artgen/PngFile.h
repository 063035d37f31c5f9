#pragma once

#include <filesystem>

#include "Canvas.h"

namespace artgen {

// Writes the canvas as an RGBA PNG. Throws std::runtime_error naming the file on failure.
void savePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace artgen
