#include "app/RunPause.h"

#include "core/Engine.h"
#include "flow/Hud.h"

namespace app {

void pauseRun(bs::Engine& e) {
    // Only once: pausing a paused run would keep its stopped clock as the one to resume.
    if (Hud* m = Hud::find(e))
        e.guard("pause", m, [&] {
            if (!m->paused()) m->pausegame();
        });
}

void togglePause(bs::Engine& e) {
    Hud* m = Hud::find(e);
    if (!m) return;
    e.guard("pause", m, [&] {
        if (m->paused())
            m->resumegame();
        else
            m->pausegame();
    });
}

}  // namespace app
