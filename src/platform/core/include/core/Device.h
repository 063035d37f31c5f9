#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bs {

// What the game asked of the device, with the frame it happened in, for the
// dump; performed only when a backend is set. A run that writes no dump turns
// recording off, or the lists would grow for as long as the game runs.
struct DeviceEvents {
    bool record = true;
    struct Vibration {
        uint64_t frame;
        int ms;
    };
    struct Sound {
        uint64_t frame;
        std::string clip;
        std::string object;
    };
    struct Url {
        uint64_t frame;
        std::string url;
    };
    std::vector<Vibration> vibrations;
    std::vector<Sound> sounds;
    std::vector<Url> urls;
};

// The real device: audio, haptics, browser. Headless runs have none.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;
    virtual void vibrate(int ms) = 0;
    virtual void playSound(const std::string& clip) = 0;
    // The one looping clip (the music): started from its beginning, stopped,
    // or held where it is. A device without sound ignores them.
    virtual void playLoop(const std::string& /*clip*/) {}
    virtual void stopLoop() {}
    virtual void pauseLoop(bool /*paused*/) {}
    // False when no browser took the address.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace bs
