#include <string>

#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "scene/Scenes.h"
#include "state/Coins.h"
#include "state/PrefKeys.h"
#include "ui/Label.h"

namespace hud::panels {

namespace {
void showOnly(Hud& h, bs::ObjectRef& panel) {
    panel->setActive(true);
    h.optionsPanel->setActive(false);
    h.startPanel->setActive(false);
}
}  // namespace

void showCharacterShop(Hud& h) { showOnly(h, h.characterShopPanel); }
void showPlatformShop(Hud& h) { showOnly(h, h.platformShopPanel); }
void showFloorShop(Hud& h) { showOnly(h, h.floorShopPanel); }

void backToStart(Hud& h) {
    h.optionsPanel->setActive(true);
    h.startPanel->setActive(true);
    h.coinsPanel->setActive(true);
    h.characterShopPanel->setActive(false);
    h.platformShopPanel->setActive(false);
    h.floorShopPanel->setActive(false);
    h.gameOverPanelAgain->setActive(false);
    h.NextLevel->setActive(false);
    h.coinsLabel->setText(state::coinText(prefs().getInt(state::keys::Jetons)));
}

void levelStart(Hud& h) {
    h.optionsPanel->setActive(true);
    h.runPanel->setActive(true);
    h.coinsPanel->setActive(true);
}

void afterCharacterChoice(Hud& h) {
    h.optionsPanel->setActive(true);
    h.startPanel->setActive(true);
    reloadLevel();
}

void reloadLevel() {
    bs::Scenes& s = bs::engine().scenes();
    s.load(s.currentIndex());
}

}  // namespace hud::panels
