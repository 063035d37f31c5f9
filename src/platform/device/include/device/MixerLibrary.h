#pragma once
#include <cstdint>
#include <string>

struct Mix_Chunk;
struct SDL_RWops;

namespace bs {

// The SDL_mixer functions the device calls. Natively the library is loaded
// the first time it is wanted, not when the game starts: with the decoders it
// pulls in (fluidsynth, libmodplug, glib, jack and more, some twenty shared
// libraries) mapping and relocating it takes about 5 ms, and a window's
// start-up loads it on its art thread while the window opens. In the browser
// the functions are linked in.
struct MixerLibrary {
    int (*openAudio)(int frequency, uint16_t format, int channels, int chunkSize) = nullptr;
    int (*allocateChannels)(int count) = nullptr;
    int (*reserveChannels)(int count) = nullptr;
    int (*haltChannel)(int channel) = nullptr;
    void (*freeChunk)(Mix_Chunk* chunk) = nullptr;
    void (*closeAudio)() = nullptr;
    Mix_Chunk* (*loadWav)(SDL_RWops* from, int freeSource) = nullptr;
    int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    void (*pause)(int channel) = nullptr;
    void (*resume)(int channel) = nullptr;

    // The functions, loaded once for the process (any thread may ask first);
    // null when the library or one of them cannot be loaded, with why.
    static const MixerLibrary* get(std::string* why = nullptr);
};

}  // namespace bs
