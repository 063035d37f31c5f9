#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "store/PrefStore.h"

// What the level map shows: each level's best result, which levels the
// player has reached, and the request that opens the map.
namespace state {

namespace keys {
// int 0..3: the best result of the level with that build index (0 = not
// finished yet). Written only when a finish beats it.
inline std::string Stars(int level) { return "Stars" + std::to_string(level); }
// int: 1 while a level has asked the next start scene to open the level map
// rather than resume the saved level; the start scene clears it.
inline constexpr std::string_view OpenLevelMap = "OpenLevelMap";
}  // namespace keys

inline constexpr int kMaxStars = 3;

// A finish with `continuesLeft` of the two continues an attempt starts with:
// 3 stars without a death, 2 after one continue, 1 after both.
int starsForFinish(int32_t continuesLeft);
// Stores the finish of `level` when it beats the best so far.
void recordFinish(bs::PrefStore& store, int level, int32_t continuesLeft);
// The stored best of `level`, 0..3 whatever the file holds.
int levelStars(const bs::PrefStore& store, int level);
// Level 1, every level up to the one to resume, and the one after a level
// already finished.
bool levelReached(const bs::PrefStore& store, int level);

void requestLevelMap(bs::PrefStore& store);
// True once after requestLevelMap; clears the request.
bool takeLevelMapRequest(bs::PrefStore& store);

}  // namespace state
