#include "app/RunPause.h"

#include "core/Engine.h"
#include "flow/Hud.h"

namespace app {

void pauseRun(bs::Engine& e) {
    if (Hud* m = Hud::find(e)) e.guard("pause", m, [&] { m->pausegame(); });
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
