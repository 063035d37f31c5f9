#include <string>

#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "state/Decimal.h"
#include "state/PrefKeys.h"
#include "ui/Label.h"

namespace hud::counters {

bs::Routine addToScore(Hud& h, int points, const char* shown) {
    h.scoreGainPanel->setActive(true);
    h.scoreGainLabel->setText(shown);
    const int score = state::parseDecimal(h.runningScore->text, "the running score label");
    h.runningScore->setText(std::to_string(score + points));
    co_await bs::waitSeconds(0.4f);
    h.scoreGainPanel->setActive(false);
}

// The pickups counted so far: X1, X2, then Fire for the third.
bs::Routine showFireCount(Hud& h) {
    static const char* const kShown[] = {"X1", "X2", "Fire"};
    for (int stage = 1; stage <= 3; ++stage) {
        if (prefs().getInt(state::keys::FIRE) != stage) continue;
        h.fireCountPanel->setActive(true);
        h.fireCountLabel->setText(kShown[stage - 1]);
        co_await bs::waitSeconds(0.4f);
        h.fireCountPanel->setActive(false);
    }
}

}  // namespace hud::counters
