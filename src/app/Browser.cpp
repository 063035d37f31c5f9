// The browser build's part of the game: the window loop driven by the
// browser's frame callback, and the few calls the page makes into the game.
#include <nlohmann/json.hpp>
#include <string>

#include "app/Dump.h"
#include "app/GameTypes.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "app/Window.h"
#include "app/WindowLoop.h"
#include "base/Errors.h"
#include "core/Engine.h"
#include "core/Registry.h"
#include "device/GameWindow.h"
#include "physics/PhysicsTypes.h"
#include "render/PresentationTypes.h"
#include "scene/Scenes.h"
#include "store/PrefStore.h"
#include "ui/Ui.h"
#include "ui/UiTypes.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace app {
namespace {

struct FrameStats {
    int frames = 0;
    double busyMs = 0;  // time spent inside the passes that ran a frame
};
FrameStats g_stats;
WindowLoop* g_loop = nullptr;

// The page hides its loading bar and notes the time of the first frame.
EM_JS(void, blockstep_page_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

// The page sets Module.laterReady once the second package of assets is in
// the file system.
EM_JS(int, blockstep_later_ready, (), { return Module.laterReady ? 1 : 0; });

// The page notes the player's first touch, click or key (Module.touched),
// and makes the page's audio context there, inside the gesture, which
// SDL's audio then uses.
EM_JS(int, blockstep_page_touched, (), { return Module.touched ? 1 : 0; });

bool laterAssetsArrived() {
    static bool arrived = false;
    return arrived || (arrived = blockstep_later_ready() != 0);
}

void browserPass(void* arg) {
    auto& loop = *static_cast<WindowLoop*>(arg);
    static bool audioOpened = false;
    try {
        if (!audioOpened && loop.started() && blockstep_page_touched() != 0) {
            audioOpened = true;
            loop.openAudio();
        }
        const double start = emscripten_get_now();
        const WindowLoop::Pass p = loop.pass();
        if (p == WindowLoop::Pass::Ran) {
            g_stats.busyMs += emscripten_get_now() - start;
            if (++g_stats.frames == 1) blockstep_page_first_frame();
        } else if (p == WindowLoop::Pass::Done) {
            emscripten_cancel_main_loop();
            finishRun(loop.engine(), loop.options());
        }
    } catch (const bs::DataError& e) {
        // As the native loop would: one line, and the run ends.
        emscripten_cancel_main_loop();
        reportStop(e.what());
    }
}

}  // namespace

EM_JS(void, blockstep_page_stopped, (const char* why), {
    if (Module.onStopped) Module.onStopped(UTF8ToString(why));
});

void showStopInPage(const std::string& why) { blockstep_page_stopped(why.c_str()); }

void runInBrowser(bs::Engine& e, const Options& o, const FrameInputs& in, const std::function<void()>& loadFirstScene) {
    // Kept for the page's lifetime. The engine, the bot and the recorder are
    // on the heap already (their owners' destructors never run); the options
    // and the script were on the stack.
    // Only the start scene's assets come before the first frame.
    e.scenes().setAssetsReady(laterAssetsArrived);
    auto* options = new Options(o);
    auto* inputs = new FrameInputs(in);
    if (in.script) inputs->script = new Script(*in.script);
    auto* loop = new WindowLoop(e, *options, *inputs, loadFirstScene, WindowLoop::StartUp::InPasses);
    g_loop = loop;
    // Paced by the browser's display frames; returns into the browser at once.
    emscripten_set_main_loop_arg(browserPass, loop, 0, 1);
}

}  // namespace app

// Calls from the page and the browser test. Each returns text that stays
// valid until the next call.
extern "C" {

// Before main, one call a task: the store's SQL on a throwaway database in
// the page's memory-only /tmp, so that compiling SQLite's code does not all
// fall in main's own task. 1 while there is more to run.
// Then the type tables main registers, into a registry that is thrown away
// (the tables themselves are made once and kept).
EMSCRIPTEN_KEEPALIVE int blockstep_warm_up(int part) {
    static int storeParts = -1;  // known once the store's have run out
    if (storeParts < 0) {
        if (!bs::PrefStore::warmUp(part, "/tmp/blockstep-warm-up.sqlite")) storeParts = part + 1;
        return 1;
    }
    try {
        bs::Registry r;
        switch (part - storeParts) {
            case 0:
                bs::registerUiTypes(r);
                bs::registerPhysicsTypes(r);
                bs::registerPresentationTypes(r);
                return 1;
            case 1:
                app::registerGameTypes(r);
                return 1;
            default:
                return 0;
        }
    } catch (const std::exception&) {
        return 0;  // main meets it again and reports it
    }
}

EMSCRIPTEN_KEEPALIVE const char* blockstep_dump() {
    static std::string text;
    text = bs::Engine::hasCurrent()
               ? app::makeDump(bs::Engine::current()).dump(-1, ' ', false, bs::Json::error_handler_t::replace)
               : std::string("null");
    return text.c_str();
}

// "x y w h" of the shown button of that name in canvas pixels, or "".
EMSCRIPTEN_KEEPALIVE const char* blockstep_button(const char* name) {
    static std::string text;
    text.clear();
    if (!bs::Engine::hasCurrent()) return text.c_str();
    bs::Engine& e = bs::Engine::current();
    if (const bs::GameObject* b = app::activeButtonNamed(e, name)) {
        const bs::Rect r = e.ui().rectOf(*b);
        text = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
    }
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* blockstep_stats() {
    static std::string text;
    const bool has = bs::Engine::hasCurrent();
    const bool started = app::g_loop && app::g_loop->started();
    text = bs::Json{{"frames", app::g_stats.frames},
                    {"busyMs", app::g_stats.busyMs},
                    {"width", has ? bs::Engine::current().screenWidth() : 0},
                    {"height", has ? bs::Engine::current().screenHeight() : 0},
                    // The world's pixels per CSS pixel, and the canvas's (the device pixel ratio).
                    {"worldRatio", started ? app::g_loop->window().outputScale().ratio() : 0},
                    {"deviceRatio", started ? app::g_loop->window().outputScale().deviceRatio() : 0},
                    // Frames drawn, and those that drew the world (a still world is drawn again as it was).
                    {"framesDrawn", has ? bs::Engine::current().drawStats().framesDrawn : 0},
                    {"worldPasses", has ? bs::Engine::current().drawStats().worldPasses : 0}}
               .dump();
    return text.c_str();
}

// The page covers the game (a phone held upright): it pauses as if it were
// in the background, which SDL never reports in a browser.
EMSCRIPTEN_KEEPALIVE void blockstep_set_covered(int covered) {
    if (app::g_loop && app::g_loop->started()) app::g_loop->window().setInBackground(covered != 0);
}

// The page's safe-area insets in canvas pixels.
EMSCRIPTEN_KEEPALIVE void blockstep_set_safe_insets(double left, double top, double right) {
    if (bs::Engine::hasCurrent()) bs::Engine::current().ui().setSafeInsets(float(left), float(top), float(right));
}

// The canvas changed size (a new pixel ratio) without SDL's window noticing.
EMSCRIPTEN_KEEPALIVE void blockstep_resized() {
    if (app::g_loop && app::g_loop->started()) app::g_loop->window().syncSize();
}

// The page saw the player leave (blur, hidden, frozen): the next pass pauses
// the run even when the player is back by then.
EMSCRIPTEN_KEEPALIVE void blockstep_player_left() {
    if (app::g_loop && app::g_loop->started()) app::g_loop->window().noteLeft();
}

}  // extern "C"

#else

void app::showStopInPage(const std::string&) {}

#endif
