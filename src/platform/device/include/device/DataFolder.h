#pragma once
#include <filesystem>

namespace bs {

// The per-user folder of the player's data (SDL's pref path), or a folder
// "blockstep-data" in the working folder where the system has none.
std::filesystem::path defaultDataFolder();

}  // namespace bs
