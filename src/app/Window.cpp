#include "app/Window.h"

#include "app/Options.h"
#include "app/WindowLoop.h"
#include "core/Engine.h"
#include "device/GameWindow.h"
#include "device/SdlDevice.h"

namespace app {

WindowLoop::Pass WindowLoop::pass() {
    if (m_options.frames >= 0 && m_frame > m_options.frames) return Pass::Done;
    if (!m_window.pumpEvents()) return Pass::Done;
    if (m_window.paused() != m_wasPaused) m_device.setPaused(m_wasPaused = m_window.paused());
    if (m_window.paused()) {
        // No game time passes; the last frame stays on screen.
        m_window.render();
        return Pass::Paused;
    }
    runScriptFrame(m_engine, m_script, m_frame++, m_window.frameDelta());
    m_window.render();
    return Pass::Ran;
}

void runWindowed(bs::Engine& e, const Options& o, Script* script) {
    bs::GameWindow window(e, {o.width, o.height, "blockstep"});
    bs::SdlDevice device(e.config().assets / "sounds");
    e.setDeviceBackend(&device);
    struct Unset {
        bs::Engine& e;
        ~Unset() { e.setDeviceBackend(nullptr); }
    } unset{e};

    WindowLoop loop(e, o, script, window, device);
#ifdef __EMSCRIPTEN__
    runInBrowser(loop);
#else
    for (;;) {
        const WindowLoop::Pass p = loop.pass();
        if (p == WindowLoop::Pass::Done) break;
        if (p == WindowLoop::Pass::Paused) {
            if (!window.waitEvents()) break;
        } else {
            window.pace();
        }
    }
#endif
}

}  // namespace app
