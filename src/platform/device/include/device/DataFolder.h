#pragma once
#include <filesystem>

namespace bs {

// The per-user folder of the player's data (SDL's pref path), or a folder
// "blockstep-data" in the working folder where the system has none.
std::filesystem::path defaultDataFolder();

// Makes what was just written to the data folder last beyond this process.
// Files on a disk already do; in the browser the folder is a copy of the
// page's storage, and this starts writing it back (device/web/DataFolder.js), at
// the latest before the browser runs anything else.
void persistDataFolder();

}  // namespace bs
