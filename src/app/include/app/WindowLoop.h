#pragma once

namespace bs {
class Engine;
class GameWindow;
class SdlDevice;
}  // namespace bs

namespace app {
struct Options;
class Script;

// The window loop's state, so that one pass can run from a native loop or
// from the browser's frame callback.
class WindowLoop {
public:
    enum class Pass { Ran, Paused, Done };

    WindowLoop(bs::Engine& e, const Options& o, Script* script, bs::GameWindow& window, bs::SdlDevice& device)
        : m_engine(e), m_options(o), m_script(script), m_window(window), m_device(device) {}

    // Handles the window's events, then runs and draws one frame unless the
    // game is paused (the last frame is drawn again) or the loop is over.
    Pass pass();
    bs::GameWindow& window() { return m_window; }
    bs::Engine& engine() { return m_engine; }
    const Options& options() const { return m_options; }

private:
    bs::Engine& m_engine;
    const Options& m_options;
    Script* m_script;
    bs::GameWindow& m_window;
    bs::SdlDevice& m_device;
    int m_frame = 1;
    bool m_wasPaused = false;
};

// Hands the loop to the browser, one pass per display frame; never returns
// into its caller (the browser build's part of runWindowed).
[[noreturn]] void runInBrowser(WindowLoop& loop);

}  // namespace app
