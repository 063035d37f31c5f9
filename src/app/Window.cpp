#include "app/Window.h"

#include "app/Options.h"
#include "app/RunPause.h"
#include "core/Engine.h"
#include "device/GameWindow.h"
#include "device/SdlDevice.h"

namespace app {

void runWindowed(bs::Engine& e, const Options& o, const FrameInputs& in,
                 const std::function<void()>& loadFirstScene) {
    bs::GameWindow window(e, {o.width, o.height, "blockstep"});
    window.presentFirstFrame();
    loadFirstScene();
    bs::SdlDevice device(e.config().assets / "sounds");
    e.setDeviceBackend(&device);
    struct Unset {
        bs::Engine& e;
        ~Unset() { e.setDeviceBackend(nullptr); }
    } unset{e};

    bool wasPaused = false;
    for (int frame = 1; o.frames < 0 || frame <= o.frames;) {
        if (!window.pumpEvents()) break;
        while (window.takeBackPress()) togglePause(e);
        if (window.paused() != wasPaused) {
            // Away from the game: the run waits behind the pause panel for a tap.
            if (window.paused()) pauseRun(e);
            device.setPaused(wasPaused = window.paused());
        }
        if (window.paused()) {
            // No game time passes; the last frame stays on screen.
            window.render();
            if (!window.waitEvents()) break;
            continue;
        }
        runFrame(e, in, frame++, window.frameDelta());
        window.render();
        window.pace();
    }
}

}  // namespace app
