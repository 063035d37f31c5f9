#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "player/PlayerCharacter.h"
#include "scene/Scenes.h"
#include "ui/Label.h"

namespace hud::pausing {

bool isPaused(const Hud& h) { return h.pausepanel->activeSelf(); }

void showButtonWhilePausable(Hud& h) {
    const bool pausable = run::isOn(h) && !PlayerCharacter::current().isDying();
    if (h.pausebutton->activeSelf() != pausable) h.pausebutton->setActive(pausable);
}

void pause(Hud& h) {
    if (!run::isOn(h) || PlayerCharacter::current().isDying()) return;
    bs::Engine& e = bs::engine();
    h.pausedscale = e.time().timeScale;
    e.time().timeScale = 0;
    PlayerCharacter& p = PlayerCharacter::current();
    h.pausedblocked = p.stackingBlocked();
    p.blockStacking();
    h.pausepanel->setActive(true);
}

void resume(Hud& h) {
    if (!isPaused(h)) return;
    h.pausepanel->setActive(false);
    bs::engine().time().timeScale = h.pausedscale;
    PlayerCharacter& p = PlayerCharacter::current();
    if (h.pausedblocked)
        p.blockStacking();
    else
        p.allowStacking();
}

void restart(Hud& h) {
    h.pausepanel->setActive(false);
    run::restart(h);
}

void home(Hud& h) {
    h.pausepanel->setActive(false);
    bs::engine().time().timeScale = 1;
    h.Scoretomporaire->setText("0");
    bs::engine().scenes().load(0);
}

}  // namespace hud::pausing
