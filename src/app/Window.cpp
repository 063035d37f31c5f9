#include "app/Window.h"

#include "app/Options.h"
#include "app/RunPause.h"
#include "app/WindowLoop.h"
#include "core/Engine.h"
#include "device/GameWindow.h"
#include "device/SdlDevice.h"

namespace app {

WindowLoop::WindowLoop(bs::Engine& e, const Options& o, const FrameInputs& in,
                       const std::function<void()>& loadFirstScene)
    : m_engine(e), m_options(o), m_inputs(in) {
    m_window = std::make_unique<bs::GameWindow>(e, bs::GameWindow::Config{o.width, o.height, "blockstep"});
    m_window->presentFirstFrame();
    loadFirstScene();
    m_device = std::make_unique<bs::SdlDevice>(e.config().assets / "sounds");
    e.setDeviceBackend(m_device.get());
}

WindowLoop::~WindowLoop() { m_engine.setDeviceBackend(nullptr); }

WindowLoop::Pass WindowLoop::pass() {
    if (m_options.frames >= 0 && m_frame > m_options.frames) return Pass::Done;
    if (!m_window->pumpEvents()) return Pass::Done;
    while (m_window->takeBackPress()) pressBack(m_engine);
    // Away from the game, if only between two passes: the run waits behind
    // the pause panel for a tap.
    if (m_window->takeLeft()) pauseRun(m_engine);
    if (m_window->paused() != m_wasPaused) m_device->setPaused(m_wasPaused = m_window->paused());
    if (m_window->paused()) {
        // No game time passes; the last frame stays on screen. A browser keeps
        // the canvas as it was, so drawing it again behind the cover or in a
        // background tab would only spend the phone's battery.
#ifndef __EMSCRIPTEN__
        m_window->render();
#endif
        return Pass::Paused;
    }
    runFrame(m_engine, m_inputs, m_frame++, m_window->frameDelta());
    m_window->render();
    return Pass::Ran;
}

void runWindowed(bs::Engine& e, const Options& o, const FrameInputs& in, const std::function<void()>& loadFirstScene) {
#ifdef __EMSCRIPTEN__
    runInBrowser(e, o, in, loadFirstScene);
#else
    WindowLoop loop(e, o, in, loadFirstScene);
    for (;;) {
        const WindowLoop::Pass p = loop.pass();
        if (p == WindowLoop::Pass::Done) break;
        if (p == WindowLoop::Pass::Paused) {
            if (!loop.window().waitEvents()) break;
        } else {
            loop.window().pace();
        }
    }
#endif
}

}  // namespace app
