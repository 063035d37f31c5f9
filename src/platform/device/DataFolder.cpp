#include "device/DataFolder.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's side is web/DataFolder.js beside this file, linked as a pre-js.
EM_JS(void, blockstep_persist_data_folder, (), {
    if (Module.blockstepData) Module.blockstepData.save();
});
#endif

namespace bs {

std::filesystem::path defaultDataFolder() {
    char* p = SDL_GetPrefPath("blockstep", "blockstep");
    if (!p) return std::filesystem::path("blockstep-data");
    std::filesystem::path out(p);
    SDL_free(p);
    return out;
}

void persistDataFolder() {
#ifdef __EMSCRIPTEN__
    blockstep_persist_data_folder();
#endif
}

}  // namespace bs
