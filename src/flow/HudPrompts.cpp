#include "HudParts.h"
#include "core/Engine.h"
#include "flow/GiftBox.h"
#include "flow/Hud.h"
#include "state/PrefKeys.h"
#include "state/WebPages.h"

// The level end may open the gift box and the rate prompt in one go: the gift
// box comes first, the rate prompt once it is closed, and the next-level panel
// shows its buttons only when neither is up. Each prompt dims what is behind
// it and takes every tap, so only its own buttons can be reached.
namespace hud::prompts {

void showRate(Hud& h) {
    if (h.rewadedpnel->activeSelf()) {
        h.ratePending = true;
        return;
    }
    h.ratepanel->setActive(true);
}

void hideRate(Hud& h) { h.ratepanel->setActive(false); }

void rate(Hud& h) {
    bs::engine().openUrl(state::storePageUrl());
    h.ratepanel->setActive(false);
    prefs().setInt(state::keys::Rate, 10);
}

void showGiftBox(Hud& h) {
    if (h.ratepanel->activeSelf()) {
        h.ratepanel->setActive(false);
        h.ratePending = true;
    }
    h.rewadedpnel->setActive(true);
    const int drawn = bs::engine().random().range(10, 51);
    h.rewadedpnel->require<GiftBox>().Reward(Hud::rewardForDraw(drawn));
}

void oneAtATime(Hud& h) {
    const bool gift = h.rewadedpnel->activeSelf();
    if (h.ratePending && !gift) {
        h.ratePending = false;
        h.ratepanel->setActive(true);
    }
    const bool clear = !gift && !h.ratepanel->activeSelf();
    if (h.nextLevelWindow->activeSelf() != clear) h.nextLevelWindow->setActive(clear);
}

}  // namespace hud::prompts
