#include <string>

#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "scene/Scenes.h"
#include "state/Decimal.h"
#include "state/LevelProgress.h"
#include "state/PrefKeys.h"
#include "ui/Label.h"

namespace hud::levelEnd {

void showNextLevelPanel(Hud& h) {
    setMessages("");
    h.runPanel->setActive(false);
    prefs().setInt(state::keys::currentscene0, bs::engine().scenes().currentIndex() + 1);
    state::recordFinish(prefs(), bs::engine().scenes().currentIndex(), prefs().getInt(state::keys::Continuegame));
    h.NextLevel->setActive(true);
    h.Score1->setText(h.runningScore->text);
    const int score = state::parseDecimal(h.Score1->text, "the next-level score label");
    prefs().setInt(state::keys::Score, score);
    if (score > prefs().getInt(state::keys::BestScore)) prefs().setInt(state::keys::BestScore, score);
    h.BestScore1->setText(std::to_string(prefs().getInt(state::keys::BestScore)));
    playSound(h, "levelcomplete");
}

void loadNextLevel() {
    bs::Scenes& s = bs::engine().scenes();
    s.load(s.currentIndex() + 1);
}

}  // namespace hud::levelEnd
