#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace bs {
class Engine;
class GameWindow;
class SdlDevice;
}  // namespace bs

namespace app {
struct Options;
class Script;
struct FrameInputs;

// The window loop's state, so that one pass can run from a native loop or
// from the browser's frame callback. It runs loadFirstScene, opens the window
// while that scene's art decodes, then opens the audio device, and is the
// engine's device backend while it lives; its first present is the start
// scene drawn.
class WindowLoop {
public:
    enum class Pass { Starting, Ran, Paused, Done };
    // Now: the constructor starts everything. InPasses: each of the first
    // passes takes one step of the start-up (the scene, its objects, the window, its
    // renderer, its art decoded and uploaded, the text code's first run, the sound), in slices
    // where one would be long, so a browser gives each a task
    // of its own and the page stays responsive between them.
    enum class StartUp { Now, InPasses };

    // Throws bs::DataError when there is no display.
    WindowLoop(bs::Engine& e, const Options& o, const FrameInputs& in, const std::function<void()>& loadFirstScene,
               StartUp startUp = StartUp::Now);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Handles the window's events, then runs and draws one frame unless the
    // game is paused (the last frame is drawn again) or the loop is over.
    Pass pass();
    bool started() const { return m_step == Step::Started; }
    // A start-up in passes leaves the audio device closed until this call
    // (the browser: at the player's first touch); once started only.
    void openAudio();
    // Only once the start-up has made it (started() in a browser).
    bs::GameWindow& window() { return *m_window; }
    bs::Engine& engine() { return m_engine; }
    const Options& options() const { return m_options; }

private:
    enum class Step { Scene, SceneObjects, Window, Renderer, Art, Upload, Text, Sound, Started };
    void startStep();

    bs::Engine& m_engine;
    const Options& m_options;
    const FrameInputs& m_inputs;
    std::function<void()> m_loadFirstScene;
    StartUp m_startUp;
    Step m_step = Step::Scene;
    std::unique_ptr<bs::GameWindow> m_window;
    std::unique_ptr<bs::SdlDevice> m_device;
    int m_frame = 1;
    bool m_wasPaused = false;
};

// The browser build's part of runWindowed: the browser calls the loop once
// per display frame, after this call's stack is gone, so the loop and what
// it reads are copied to the heap and live as long as the page.
void runInBrowser(bs::Engine& e, const Options& o, const FrameInputs& in, const std::function<void()>& loadFirstScene);
// In the browser, the page covers the stopped game with why and a way to
// reload; elsewhere nothing (stderr has the line).
void showStopInPage(const std::string& why);

}  // namespace app
