#include "app/RunPause.h"

#include "core/Engine.h"
#include "flow/CanavasManager.h"

namespace app {

void pauseRun(bs::Engine& e) {
    if (CanavasManager* m = CanavasManager::find(e)) e.guard("pause", m, [&] { m->pausegame(); });
}

void togglePause(bs::Engine& e) {
    CanavasManager* m = CanavasManager::find(e);
    if (!m) return;
    e.guard("pause", m, [&] {
        if (m->paused())
            m->resumegame();
        else
            m->pausegame();
    });
}

}  // namespace app
