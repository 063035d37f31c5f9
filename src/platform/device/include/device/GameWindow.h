#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Math.h"
#include "device/FramePacer.h"
#include "device/OutputScale.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace bs {

class Engine;
class Renderer;
class GlyphAtlas;

// The game's window: resizable, landscape by default, high-DPI aware, vsync.
// It feeds the mouse and the first finger to the engine as the primary
// pointer, keeps the engine's screen size at the drawable size in pixels, and
// pauses while the window has lost focus, is minimised or the app is in the
// background.
class GameWindow {
public:
    struct Config {
        int width = 1920;
        int height = 1080;
        std::string title = "blockstep";
    };
    // Whole: the window and its renderer. WithoutRenderer: the window only,
    // for a start-up that yields before openRenderer(); nothing may draw,
    // size or pump it until then.
    enum class Open { Whole, WithoutRenderer };
    // Throws DataError with one line when there is no display.
    GameWindow(Engine& e, const Config& c, Open open = Open::Whole);
    // The GL context, SDL's renderer and ours, for a window opened without
    // them. Throws DataError with one line when it cannot draw.
    void openRenderer();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles every pending event; false once the window is closed.
    bool pumpEvents();
    // Blocks until an event arrives (while paused), then handles them.
    bool waitEvents();
    bool paused() const { return m_paused; }
    // True once after the game went away since the last call, even when it is
    // back already: a browser hands over a tab's hide and show in one frame.
    bool takeLeft();
    // The page saw the player leave (a blur, hide or freeze SDL may not report).
    void noteLeft();
    // Seconds since the last call; the time spent paused does not count.
    double frameDelta();
    // Draws the engine's frame and presents it.
    void render();
    // Makes the textures of the sprites decoded so far, which a first draw
    // would make, until `budget` has passed (one texture may overrun it):
    // a start-up that yields between calls spreads the upload. True while
    // some are left.
    bool uploadDecodedArt(std::chrono::microseconds budget);
    // Glyphs rasterized before the renderer was open (rasterizeSceneText),
    // put on the text's pages before the first draw.
    void adoptGlyphs(std::unique_ptr<GlyphAtlas> glyphs);
    // The world's pixel ratio follows the frame times (OutputScale) when on;
    // off, it is always the device's.
    void setAdaptiveScale(bool on);
    const OutputScale& outputScale() const { return m_scale; }
    // Without vsync, waits for the next 60 Hz frame by the performance counter (FramePacer).
    void pace();

    bool vsync() const { return m_vsync; }
    // True once for each press of Escape or of the phone's back button since
    // the last call.
    bool takeBackPress();

    // What the window's events report; any of them away pauses the game.
    void setFocused(bool focused);
    void setMinimised(bool minimised);
    void setInBackground(bool background);
    // The engine's screen size from the drawable's again (the browser's
    // canvas changes size with the pixel ratio without telling SDL's window).
    void syncSize();

private:
    void handle(const SDL_Event& ev);
    void updatePause();
    Vec2 toPixels(float x, float y) const;

    Engine& m_engine;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    uint32_t m_uploaded = 0;  // sprites below this id have their texture
    bool m_open = true;
    bool m_paused = false;
    bool m_left = false;
    bool m_focusLost = false, m_minimised = false, m_background = false;
    bool m_vsync = false;
    int m_backPresses = 0;
    int64_t m_fingerId = -1;  // the finger that is the primary pointer, -1: none
    uint64_t m_lastTick = 0;
    FramePacer m_pacer;
    OutputScale m_scale;
    bool m_adaptive = false;
    uint64_t m_lastPresent = 0;
    Vec2 m_lastPointer;
};

}  // namespace bs
