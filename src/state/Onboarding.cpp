#include "state/Onboarding.h"

#include "state/LevelProgress.h"
#include "state/PrefKeys.h"

namespace state {

namespace {
int seenTips(const bs::PrefStore& store) {
    const int v = store.getInt(keys::Onboarding);
    if (v != 0) return v;
    const bool playedBefore = store.getInt(keys::currentscene0) > 1 || levelStars(store, 1) > 0;
    return playedBefore ? kAllTips : 0;
}
}  // namespace

bool tipSeen(const bs::PrefStore& store, Tip tip) { return (seenTips(store) & int(tip)) != 0; }

void markTipSeen(bs::PrefStore& store, Tip tip) {
    const int v = seenTips(store);
    if ((v & int(tip)) == 0) store.setInt(keys::Onboarding, v | int(tip));
}

void showTipsAgain(bs::PrefStore& store) { store.setInt(keys::Onboarding, kTipsAgain); }

}  // namespace state
