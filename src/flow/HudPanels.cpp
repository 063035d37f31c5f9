#include <string>

#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "scene/Scenes.h"
#include "state/PrefKeys.h"
#include "ui/Label.h"

namespace hud::panels {

namespace {
void showOnly(Hud& h, bs::ObjectRef& panel) {
    panel->setActive(true);
    h.Preferenceg->setActive(false);
    h.startpanel->setActive(false);
}
}  // namespace

void showCharacterShop(Hud& h) { showOnly(h, h.Personnageselect); }
void showPlatformShop(Hud& h) { showOnly(h, h.Plateformeselect); }
void showFloorShop(Hud& h) { showOnly(h, h.Floorselect); }

void backToStart(Hud& h) {
    h.Preferenceg->setActive(true);
    h.startpanel->setActive(true);
    h.Paneljeton->setActive(true);
    h.Personnageselect->setActive(false);
    h.Plateformeselect->setActive(false);
    h.Floorselect->setActive(false);
    h.GameOverpannel->setActive(false);
    h.NextLevel->setActive(false);
    h.jetonspaneljetons->setText(std::to_string(prefs().getInt(state::keys::Jetons)));
}

void levelStart(Hud& h) {
    h.Preferenceg->setActive(true);
    h.scorepannel->setActive(true);
    h.Paneljeton->setActive(true);
}

void afterCharacterChoice(Hud& h) {
    h.Preferenceg->setActive(true);
    h.startpanel->setActive(true);
    reloadLevel();
}

void reloadLevel() {
    bs::Scenes& s = bs::engine().scenes();
    s.load(s.currentIndex());
}

}  // namespace hud::panels
