#include "device/DataFolder.h"

#include <SDL.h>

namespace bs {

std::filesystem::path defaultDataFolder() {
    char* p = SDL_GetPrefPath("blockstep", "blockstep");
    if (!p) return std::filesystem::path("blockstep-data");
    std::filesystem::path out(p);
    SDL_free(p);
    return out;
}

}  // namespace bs
