#pragma once
#include <filesystem>

#include "core/TypeInfo.h"

namespace bs {
class Engine;
}

namespace app {

// The state dump: frame, time, scene, every preference, every live object
// with its behaviours' declared fields, and the device events.
bs::Json makeDump(bs::Engine& e);
// Writes the dump; throws bs::DataError when the file cannot be written.
void writeDump(bs::Engine& e, const std::filesystem::path& file);

}  // namespace app
