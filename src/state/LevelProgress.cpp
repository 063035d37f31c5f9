#include "state/LevelProgress.h"

#include <algorithm>

#include "state/PrefKeys.h"

namespace state {

namespace {
constexpr int32_t kContinuesPerAttempt = 2;
}

int starsForFinish(int32_t continuesLeft) {
    const int32_t used = kContinuesPerAttempt - std::clamp<int32_t>(continuesLeft, 0, kContinuesPerAttempt);
    return kMaxStars - used;
}

void recordFinish(bs::PrefStore& store, int level, int32_t continuesLeft) {
    const int stars = starsForFinish(continuesLeft);
    if (stars > levelStars(store, level)) store.setInt(keys::Stars(level), stars);
}

int levelStars(const bs::PrefStore& store, int level) {
    return std::clamp<int32_t>(store.getInt(keys::Stars(level)), 0, kMaxStars);
}

bool levelReached(const bs::PrefStore& store, int level) {
    if (level == defaults::currentscene0) return true;
    return level <= store.getInt(keys::currentscene0) || levelStars(store, level - 1) > 0;
}

void requestLevelMap(bs::PrefStore& store) { store.setInt(keys::OpenLevelMap, 1); }

bool takeLevelMapRequest(bs::PrefStore& store) {
    if (store.getInt(keys::OpenLevelMap) != 1) return false;
    store.setInt(keys::OpenLevelMap, 0);
    return true;
}

}  // namespace state
