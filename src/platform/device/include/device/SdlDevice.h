#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/Device.h"

struct Mix_Chunk;
struct _SDL_Haptic;

namespace bs {

struct MixerLibrary;

// The real device behind a window: sounds through SDL_mixer, vibration
// through SDL's haptic support when the device has it, web pages through
// SDL_OpenURL (the system's browser, never a shell). Whatever the device
// lacks is reported once and skipped; the game goes on.
class SdlDevice : public DeviceBackend {
public:
    // Later: the audio device waits for openAudio() (a browser opens it at
    // the player's first touch: before that it would play nothing, and
    // opening it is one of the start-up's longest tasks). Until then sounds
    // are skipped and the loop asked for starts when the device opens.
    enum class Audio { Now, Later };
    explicit SdlDevice(std::filesystem::path soundFolder, Audio audio = Audio::Now);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void vibrate(int ms) override;
    void playSound(const std::string& clip) override;
    // The loop has a channel of its own that one-shot sounds never take.
    void playLoop(const std::string& clip) override;
    void stopLoop() override;
    void pauseLoop(bool paused) override;
    bool openUrl(const std::string& url) override;
    // Silences every sound while the game is paused.
    void setPaused(bool paused);
    // Opens the audio device once; the game plays silently if it cannot.
    void openAudio();

    bool hasAudio() const { return m_audio; }
    bool hasHaptic() const { return m_haptic != nullptr; }

private:
    Mix_Chunk* chunk(const std::string& clip);
    void warnOnce(const std::string& what);
    std::filesystem::path m_folder;
    const MixerLibrary* m_mix = nullptr;
    bool m_audio = false;  // the library and the device are open
    bool m_audioTried = false;
    bool m_loopPaused = false;
    bool m_paused = false;
    std::string m_waitingLoop;  // asked for before the device opened
    bool m_hapticTried = false;
    _SDL_Haptic* m_haptic = nullptr;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::set<std::string> m_warned;
};

}  // namespace bs
