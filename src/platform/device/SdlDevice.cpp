#include "device/SdlDevice.h"

#include "base/Printable.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/SafeName.h"
#include "device/MixerLibrary.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Before the player's first touch the browser refuses (and complains).
EM_JS(void, blockstep_browser_vibrate, (int ms), {
    var touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && touched) navigator.vibrate(ms);
});
#endif

namespace bs {

namespace {
constexpr int kLoopChannel = 0;
}

SdlDevice::SdlDevice(std::filesystem::path soundFolder, Audio audio) : m_folder(std::move(soundFolder)) {
    if (audio == Audio::Now) openAudio();
}

void SdlDevice::openAudio() {
    if (m_audioTried) return;
    m_audioTried = true;
    std::string why;
    m_mix = MixerLibrary::get(&why);
    if (!m_mix) {
        warnOnce(why + "; the game plays silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnOnce(std::string("no audio device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    if (m_mix->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        warnOnce(std::string("cannot open the audio device (") + SDL_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_mix->allocateChannels(16);
    m_mix->reserveChannels(1);  // channel kLoopChannel: the music
    m_audio = true;
    if (!m_waitingLoop.empty()) {
        const bool held = m_loopPaused;
        playLoop(std::exchange(m_waitingLoop, {}));
        if (held) pauseLoop(true);
    }
    if (m_paused) setPaused(true);
}

SdlDevice::~SdlDevice() {
    if (m_audio) {
        m_mix->haltChannel(-1);
        for (auto& [name, c] : m_chunks)
            if (c) m_mix->freeChunk(c);
        m_mix->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_haptic) {
        SDL_HapticClose(m_haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlDevice::warnOnce(const std::string& what) {
    if (m_warned.insert(what).second) std::fprintf(stderr, "blockstep: %s\n", printable(what).c_str());
}

Mix_Chunk* SdlDevice::chunk(const std::string& clip) {
    if (auto it = m_chunks.find(clip); it != m_chunks.end()) return it->second;
    Mix_Chunk* c = nullptr;
    // Clip names come from scene data: they must stay inside the sound folder.
    if (!isSafeName(clip)) {
        warnOnce("sound '" + clip + "' is not a plain name; not played");
    } else {
        const std::filesystem::path file = m_folder / (clip + ".wav");
        c = m_mix->loadWav(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
        if (!c) warnOnce(file.string() + ": cannot be played (" + SDL_GetError() + ")");
    }
    m_chunks.emplace(clip, c);
    return c;
}

void SdlDevice::playSound(const std::string& clip) {
    if (!m_audio) return;
    if (Mix_Chunk* c = chunk(clip)) m_mix->playChannelTimed(-1, c, 0, -1);
}

void SdlDevice::playLoop(const std::string& clip) {
    m_loopPaused = false;
    if (!m_audio) {
        if (!m_audioTried) m_waitingLoop = clip;
        return;
    }
    m_mix->haltChannel(kLoopChannel);
    if (Mix_Chunk* c = chunk(clip)) m_mix->playChannelTimed(kLoopChannel, c, -1, -1);
}

void SdlDevice::stopLoop() {
    m_loopPaused = false;
    m_waitingLoop.clear();
    if (m_audio) m_mix->haltChannel(kLoopChannel);
}

void SdlDevice::pauseLoop(bool paused) {
    m_loopPaused = paused;
    if (!m_audio) return;
    if (paused)
        m_mix->pause(kLoopChannel);
    else
        m_mix->resume(kLoopChannel);
}

void SdlDevice::setPaused(bool paused) {
    m_paused = paused;
    if (!m_audio) return;
    if (paused) {
        m_mix->pause(-1);
    } else {
        m_mix->resume(-1);
        // Back from the background behind the pause panel: the music waits for RESUME.
        if (m_loopPaused) m_mix->pause(kLoopChannel);
    }
}

void SdlDevice::vibrate(int ms) {
    if (ms <= 0) return;
#ifdef __EMSCRIPTEN__
    // SDL has no haptics in the browser; phones' browsers vibrate themselves.
    blockstep_browser_vibrate(std::min(ms, 10000));
    return;
#endif
    if (!m_hapticTried) {
        m_hapticTried = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            m_haptic = SDL_HapticOpen(0);
            if (m_haptic && SDL_HapticRumbleInit(m_haptic) != 0) {
                SDL_HapticClose(m_haptic);
                m_haptic = nullptr;
            }
        }
        if (!m_haptic) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
            warnOnce("this device cannot vibrate; vibrations are skipped");
        }
    }
    if (m_haptic) SDL_HapticRumblePlay(m_haptic, 1.0f, Uint32(std::min(ms, 10000)));
}

bool SdlDevice::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    warnOnce("cannot open " + url + " (" + SDL_GetError() + ")");
    return false;
}

}  // namespace bs
