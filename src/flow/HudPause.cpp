#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "player/PlayerCharacter.h"
#include "scene/Scenes.h"
#include "ui/Label.h"

namespace hud::pausing {

bool isPaused(const Hud& h) { return h.pausePanel->activeSelf(); }

void showButtonWhilePausable(Hud& h) {
    const bool pausable = run::isOn(h) && !PlayerCharacter::current().isDying();
    if (h.pauseButton->activeSelf() != pausable) h.pauseButton->setActive(pausable);
}

void pause(Hud& h) {
    if (!run::isOn(h) || PlayerCharacter::current().isDying()) return;
    bs::Engine& e = bs::engine();
    h.pausedTimeScale = e.time().timeScale;
    e.time().timeScale = 0;
    PlayerCharacter& p = PlayerCharacter::current();
    h.pausedStackingBlocked = p.stackingBlocked();
    p.blockStacking();
    h.pausePanel->setActive(true);
}

void resume(Hud& h) {
    if (!isPaused(h)) return;
    h.pausePanel->setActive(false);
    bs::engine().time().timeScale = h.pausedTimeScale;
    PlayerCharacter& p = PlayerCharacter::current();
    if (h.pausedStackingBlocked)
        p.blockStacking();
    else
        p.allowStacking();
}

void restart(Hud& h) {
    h.pausePanel->setActive(false);
    run::restart(h);
}

void home(Hud& h) {
    h.pausePanel->setActive(false);
    bs::engine().time().timeScale = 1;
    h.runningScore->setText("0");
    bs::engine().scenes().load(0);
}

}  // namespace hud::pausing
