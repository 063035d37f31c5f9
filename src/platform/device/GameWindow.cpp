#include "device/GameWindow.h"

#include <SDL.h>

#include <string>

#include <algorithm>

#include "base/Errors.h"
#include "core/Engine.h"
#include "render/GlyphAtlas.h"
#include "render/Renderer.h"
#include "render/TextCache.h"
#include "sprites/SpriteLibrary.h"

namespace bs {

GameWindow::GameWindow(Engine& e, const Config& c, Open open) : m_engine(e) {
    // Fingers drive the pointer themselves; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw DataError(std::string("cannot open a window (") + SDL_GetError() + "); run with --headless");
    // Without a display SDL falls back to drawing nowhere: a game nobody sees
    // that never ends. Only a driver asked for by name may do that (tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw DataError(
            "cannot open a window (no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one); run with --headless");
    }

    // The asked size, shrunk to fit the screen it opens on, keeping its shape.
    int w = c.width, h = c.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double k = std::min({1.0, double(usable.w) / w, double(usable.h) / h});
        w = std::max(1, int(w * k));
        h = std::max(1, int(h * k));
    }
#ifdef __EMSCRIPTEN__
    // The 2D renderer never tests depth: a WebGL canvas without a depth
    // buffer is made sooner and costs a canvas-sized buffer less.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
    m_window = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!m_window) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw DataError("cannot open a window (" + why + "); run with --headless");
    }
    SDL_SetWindowMinimumSize(m_window, 320, 180);
    if (open == Open::WithoutRenderer) return;
    try {
        openRenderer();
    } catch (const DataError&) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
}

void GameWindow::openRenderer() {
    m_sdl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_sdl) m_sdl = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_sdl) throw DataError(std::string("cannot draw in the window (") + SDL_GetError() + "); run with --headless");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_sdl, &info) == 0) m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    m_renderer = std::make_unique<Renderer>(m_sdl);
    syncSize();
    m_lastTick = SDL_GetPerformanceCounter();
    m_pacer.restart();
}

GameWindow::~GameWindow() {
    m_renderer.reset();
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::syncSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_sdl, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(m_window, &w, &h);
    m_engine.setScreenSize(w, h);
    // Pixels per point: a browser's device pixel ratio, a high-DPI screen's scale.
    int points = 0, ph = 0;
    SDL_GetWindowSize(m_window, &points, &ph);
    const float ratio = points > 0 ? float(w) / float(points) : 1.0f;
    if (ratio != m_scale.deviceRatio()) m_scale.setDeviceRatio(ratio);
}

void GameWindow::setAdaptiveScale(bool on) {
    m_adaptive = on;
    m_lastPresent = 0;
    m_scale.setDeviceRatio(m_scale.deviceRatio());  // from full again
}

// Mouse positions are in window points; the game works in drawable pixels.
Vec2 GameWindow::toPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    return {x * float(m_engine.screenWidth()) / float(std::max(1, ww)),
            y * float(m_engine.screenHeight()) / float(std::max(1, wh))};
}

void GameWindow::setFocused(bool focused) {
    m_focusLost = !focused;
    updatePause();
}

void GameWindow::setMinimised(bool minimised) {
    m_minimised = minimised;
    updatePause();
}

void GameWindow::setInBackground(bool background) {
    m_background = background;
    updatePause();
}

void GameWindow::updatePause() {
    const bool p = m_focusLost || m_minimised || m_background;
    if (p == m_paused) return;
    m_paused = p;
    if (p) {
        m_left = true;
        // A finger held when the game left is let go; it does not press on return.
        m_engine.input().up(m_lastPointer);
        m_fingerId = -1;
    } else {
        m_lastTick = SDL_GetPerformanceCounter();
    }
}

void GameWindow::handle(const SDL_Event& ev) {
    Input& in = m_engine.input();
    switch (ev.type) {
        case SDL_QUIT:
            m_open = false;
            break;
        // At once, so a click that brings the window back counts as a click.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            setInBackground(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            setInBackground(false);
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setFocused(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    setMinimised(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    setMinimised(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    syncSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    m_open = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                ++m_backPresses;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && !m_paused) {
                m_lastPointer = toPixels(float(ev.button.x), float(ev.button.y));
                in.down(m_lastPointer);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
                m_lastPointer = toPixels(float(ev.button.x), float(ev.button.y));
                in.up(m_lastPointer);
            }
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID && m_fingerId < 0) {
                m_lastPointer = toPixels(float(ev.motion.x), float(ev.motion.y));
                in.move(m_lastPointer);
            }
            break;
        case SDL_FINGERDOWN:
            if (m_fingerId < 0 && !m_paused) {
                m_fingerId = int64_t(ev.tfinger.fingerId);
                m_lastPointer = {ev.tfinger.x * float(m_engine.screenWidth()),
                                 ev.tfinger.y * float(m_engine.screenHeight())};
                in.down(m_lastPointer);
            }
            break;
        case SDL_FINGERMOTION:
            if (int64_t(ev.tfinger.fingerId) == m_fingerId) {
                m_lastPointer = {ev.tfinger.x * float(m_engine.screenWidth()),
                                 ev.tfinger.y * float(m_engine.screenHeight())};
                in.move(m_lastPointer);
            }
            break;
        case SDL_FINGERUP:
            if (int64_t(ev.tfinger.fingerId) == m_fingerId) {
                m_fingerId = -1;
                m_lastPointer = {ev.tfinger.x * float(m_engine.screenWidth()),
                                 ev.tfinger.y * float(m_engine.screenHeight())};
                in.up(m_lastPointer);
            }
            break;
        default:
            break;
    }
}

bool GameWindow::takeLeft() {
    const bool left = m_left;
    m_left = false;
    return left;
}

void GameWindow::noteLeft() {
    m_left = true;
    m_engine.input().up(m_lastPointer);
    m_fingerId = -1;
}

bool GameWindow::takeBackPress() {
    if (m_backPresses == 0) return false;
    --m_backPresses;
    return true;
}

bool GameWindow::pumpEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle(ev);
    return m_open;
}

bool GameWindow::waitEvents() {
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, 100)) handle(ev);
    return pumpEvents();
}

double GameWindow::frameDelta() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double d = double(now - m_lastTick) / double(SDL_GetPerformanceFrequency());
    m_lastTick = now;
    return d;
}

void GameWindow::render() {
    if (m_adaptive) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (m_lastPresent != 0)
            m_scale.frame(1000.0 * double(now - m_lastPresent) / double(SDL_GetPerformanceFrequency()));
        m_lastPresent = now;
    }
    m_renderer->setWorldScale(m_adaptive ? m_scale.fraction() : 1.0f);
    m_renderer->draw(m_engine);
    SDL_RenderPresent(m_sdl);
}

bool GameWindow::uploadDecodedArt(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    const SpriteLibrary& lib = SpriteLibrary::shared();
    while (m_uploaded < lib.count()) {
        m_renderer->texture(&lib.byId(m_uploaded++));
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return m_uploaded < lib.count();
}

void GameWindow::adoptGlyphs(std::unique_ptr<GlyphAtlas> glyphs) { m_renderer->text().adopt(m_sdl, std::move(glyphs)); }

void GameWindow::pace() {
    if (!m_vsync) m_pacer.waitForNextFrame();
}

}  // namespace bs
