#pragma once
#include <string_view>

#include "store/PrefStore.h"

// The first-play tips: which of them this player has already been shown.
namespace state {

namespace keys {
// int: a bit for each tip seen (Tip below), plus kTipsAgain once the player
// asked for the tips again. Missing (0) on a fresh store.
inline constexpr std::string_view Onboarding = "Onboarding";
}  // namespace keys

enum class Tip : int {
    StartHint = 1,  // "Tap and hold to stack" on the first run
    Wall = 2,       // the slowed first wall, until a press
    FireMode = 4,   // "3 flames = FIRE MODE" at the first pickup
    Gate = 8,       // the first gate is a continue point
};
inline constexpr int kAllTips = 15;
inline constexpr int kTipsAgain = 16;

// A store from before the tips that has finished level 1 counts as having
// seen them all: a returning player is not taught again.
bool tipSeen(const bs::PrefStore& store, Tip tip);
void markTipSeen(bs::PrefStore& store, Tip tip);
// Every tip shows again, as on a fresh store.
void showTipsAgain(bs::PrefStore& store);

}  // namespace state
