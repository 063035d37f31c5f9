#include <string>

#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "state/Decimal.h"
#include "state/PrefKeys.h"
#include "ui/Label.h"

namespace hud::counters {

bs::Routine addToScore(Hud& h, int points, const char* shown) {
    h.Panelscore->setActive(true);
    h.scorecounter->setText(shown);
    const int score = state::parseDecimal(h.Scoretomporaire->text, "the running score label");
    h.Scoretomporaire->setText(std::to_string(score + points));
    co_await bs::waitSeconds(0.4f);
    h.Panelscore->setActive(false);
}

// The pickups counted so far: X1, X2, then Fire for the third.
bs::Routine showFireCount(Hud& h) {
    static const char* const kShown[] = {"X1", "X2", "Fire"};
    for (int stage = 1; stage <= 3; ++stage) {
        if (prefs().getInt(state::keys::FIRE) != stage) continue;
        h.Panelfire->setActive(true);
        h.firecounter->setText(kShown[stage - 1]);
        co_await bs::waitSeconds(0.4f);
        h.Panelfire->setActive(false);
    }
}

}  // namespace hud::counters
