#include "device/MixerLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <type_traits>

namespace bs {

namespace {
// The pointers are SDL_mixer's own signatures.
static_assert(std::is_same_v<decltype(MixerLibrary::openAudio), decltype(&Mix_OpenAudio)>);
static_assert(std::is_same_v<decltype(MixerLibrary::loadWav), decltype(&Mix_LoadWAV_RW)>);
static_assert(std::is_same_v<decltype(MixerLibrary::playChannelTimed), decltype(&Mix_PlayChannelTimed)>);

struct Loaded {
    MixerLibrary functions;
    bool ok = false;
    std::string why;
};

#ifdef BLOCKSTEP_MIXER_LIBRARY
template <class F>
bool find(void* library, const char* name, F& out, std::string& why) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!out) why = std::string(BLOCKSTEP_MIXER_LIBRARY) + " has no " + name;
    return out != nullptr;
}

Loaded load() {
    Loaded l;
    void* library = SDL_LoadObject(BLOCKSTEP_MIXER_LIBRARY);  // kept for the whole run
    if (!library) {
        l.why = std::string("cannot load ") + BLOCKSTEP_MIXER_LIBRARY + " (" + SDL_GetError() + ")";
        return l;
    }
    MixerLibrary& m = l.functions;
    // The first function missing is the one named.
    l.ok = find(library, "Mix_OpenAudio", m.openAudio, l.why) &&
           find(library, "Mix_AllocateChannels", m.allocateChannels, l.why) &&
           find(library, "Mix_ReserveChannels", m.reserveChannels, l.why) &&
           find(library, "Mix_HaltChannel", m.haltChannel, l.why) &&
           find(library, "Mix_FreeChunk", m.freeChunk, l.why) && find(library, "Mix_CloseAudio", m.closeAudio, l.why) &&
           find(library, "Mix_LoadWAV_RW", m.loadWav, l.why) &&
           find(library, "Mix_PlayChannelTimed", m.playChannelTimed, l.why) &&
           find(library, "Mix_Pause", m.pause, l.why) && find(library, "Mix_Resume", m.resume, l.why);
    return l;
}
#else
Loaded load() {
    Loaded l;
    l.functions = {&Mix_OpenAudio,  &Mix_AllocateChannels, &Mix_ReserveChannels,  &Mix_HaltChannel, &Mix_FreeChunk,
                   &Mix_CloseAudio, &Mix_LoadWAV_RW,       &Mix_PlayChannelTimed, &Mix_Pause,       &Mix_Resume};
    l.ok = true;
    return l;
}
#endif
}  // namespace

const MixerLibrary* MixerLibrary::get(std::string* why) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = load(); });
    if (!loaded.ok && why) *why = loaded.why;
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace bs
