#include "app/RunPause.h"

#include <vector>

#include "core/Engine.h"
#include "flow/Hud.h"
#include "state/Tags.h"
#include "ui/Button.h"
#include "ui/Ui.h"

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

void pressBack(bs::Engine& e) {
    // Gathered first, pressed after: a press changes what is shown. Only the
    // one a tap would reach is pressed (one modal on top of another: the top).
    std::vector<bs::Handle> shown;
    e.forEachWithTag(tags::BackKey(), [&](bs::GameObject& o) {
        if (o.shown() && o.get<bs::Button>()) shown.push_back(o.handle());
    });
    for (bs::Handle h : shown)
        if (bs::GameObject* o = e.get(h))
            if (e.ui().clickFromKey(o->require<bs::Button>())) return;
    pauseRun(e);
}

}  // namespace app
