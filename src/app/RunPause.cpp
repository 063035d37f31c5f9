#include "app/RunPause.h"

#include "core/Engine.h"
#include "flow/CanavasManager.h"
#include "state/Tags.h"

namespace app {

namespace {
CanavasManager* hud(bs::Engine& e) {
    bs::GameObject* o = e.findWithTag(tags::CanavasM());
    return o ? o->get<CanavasManager>() : nullptr;
}
}  // namespace

void pauseRun(bs::Engine& e) {
    if (CanavasManager* m = hud(e)) e.guard("pause", m, [&] { m->pausegame(); });
}

void togglePause(bs::Engine& e) {
    CanavasManager* m = hud(e);
    if (!m) return;
    e.guard("pause", m, [&] {
        if (m->paused()) m->resumegame();
        else m->pausegame();
    });
}

}  // namespace app
