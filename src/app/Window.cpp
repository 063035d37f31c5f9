#include "app/Window.h"

#include <chrono>
#include <thread>

#include "app/Options.h"
#include "app/RunPause.h"
#include "app/WindowLoop.h"
#include "core/Engine.h"
#include "device/GameWindow.h"
#include "device/MixerLibrary.h"
#include "device/SdlDevice.h"
#include "render/FontLibrary.h"
#include "render/GlyphAtlas.h"
#include "render/TextPreload.h"
#include "scene/Scenes.h"

namespace app {

WindowLoop::WindowLoop(bs::Engine& e, const Options& o, const FrameInputs& in,
                       const std::function<void()>& loadFirstScene, StartUp startUp)
    : m_engine(e), m_options(o), m_inputs(in), m_loadFirstScene(loadFirstScene), m_startUp(startUp) {
    if (startUp == StartUp::InPasses) return;
#ifdef __EMSCRIPTEN__
    while (m_step != Step::Started) startStep();  // no second thread
#else
    // The first present is the start scene drawn: its objects are read
    // first (a millisecond), and its art decodes and its labels' glyphs
    // rasterize while the window and its GL context open (about 0.1 s), so
    // the first draw only uploads what it shows.
    while (m_step == Step::Scene || m_step == Step::SceneObjects) startStep();
    std::unique_ptr<bs::GlyphAtlas> glyphs;
    // SDL_mixer too: the game does not link it at start (device/MixerLibrary.h).
    std::jthread art([&e, &glyphs, w = o.width, h = o.height] {
        e.scenes().preloadCurrent();
        glyphs = bs::rasterizeSceneText(e, w, h);
        bs::MixerLibrary::get();
    });
    startStep();  // the window
    startStep();  // its renderer
    art.join();
    m_window->adoptGlyphs(std::move(glyphs));
    m_step = Step::Sound;  // the text's warm-up only shortens a browser's tasks
    startStep();
#endif
}

// A few milliseconds a pass for the slices of the start-up: a slow phone's
// browser counts every task over 50 ms as time the page did not answer.
constexpr std::chrono::milliseconds kSlice{8};

void WindowLoop::startStep() {
    switch (m_step) {
        case Step::Scene:
            m_loadFirstScene();
            m_step = Step::SceneObjects;
            break;
        case Step::SceneObjects:
            // Only a scene begun in slices has some left (the browser's).
            if (!m_engine.scenes().loadSlice(kSlice)) m_step = Step::Window;
            break;
        case Step::Window:
            m_window = std::make_unique<bs::GameWindow>(
                m_engine, bs::GameWindow::Config{m_options.width, m_options.height, "blockstep"},
                bs::GameWindow::Open::WithoutRenderer);
            m_window->setAdaptiveScale(m_options.adaptiveScale);
            m_step = Step::Renderer;
            break;
        case Step::Renderer:
            m_window->openRenderer();
            m_step = Step::Art;
            break;
        case Step::Art:
            if (!m_engine.scenes().preloadSlice(kSlice)) m_step = Step::Upload;
            break;
        case Step::Upload:
            if (!m_window->uploadDecodedArt(kSlice)) m_step = Step::Text;
            break;
        case Step::Text:
            if (!bs::FontLibrary::shared().warmUp()) m_step = Step::Sound;  // a part a pass
            break;
        case Step::Sound:
            m_device = std::make_unique<bs::SdlDevice>(
                m_engine.config().assets / "sounds",
                m_startUp == StartUp::InPasses ? bs::SdlDevice::Audio::Later : bs::SdlDevice::Audio::Now);
            m_engine.setDeviceBackend(m_device.get());
            m_step = Step::Started;
            break;
        case Step::Started:
            break;
    }
}

WindowLoop::~WindowLoop() { m_engine.setDeviceBackend(nullptr); }

void WindowLoop::openAudio() { m_device->openAudio(); }

WindowLoop::Pass WindowLoop::pass() {
    if (m_step != Step::Started) {
        startStep();
        return Pass::Starting;
    }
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
