#include "state/Prefs.h"

#include <algorithm>
#include <limits>

#include "state/PrefKeys.h"

namespace state {
namespace {
int32_t clampToInt(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The numbers each selection key's items take.
struct Selection {
    std::string_view key;
    int32_t first, last;
};
constexpr Selection kSelections[] = {
    {keys::P, 100, 135},    {keys::PC, 200, 235},  {keys::Pl, 500, 519},
    {keys::Plup, 500, 519}, {keys::Ob1, 500, 519}, {keys::Obf, 600, 621},
};
}  // namespace

bool isSelection(std::string_view key, int32_t value) {
    for (const Selection& s : kSelections)
        if (s.key == key) return value >= s.first && value <= s.last;
    return true;
}

int32_t readWithDefault(bs::PrefStore& store, std::string_view key, int32_t fallback) {
    if (store.getInt(key) == 0) store.setInt(key, fallback);
    const int32_t v = store.getInt(key);
    return isSelection(key, v) ? v : fallback;
}

int32_t addCoins(bs::PrefStore& store, int32_t delta) {
    store.setInt(keys::Jetons, clampToInt(int64_t(store.getInt(keys::Jetons)) + delta));
    return store.getInt(keys::Jetons);
}

bool spendCoins(bs::PrefStore& store, int32_t price) {
    const int32_t balance = store.getInt(keys::Jetons);
    if (balance < price) return false;
    store.setInt(keys::Jetons, clampToInt(int64_t(balance) - price));
    return true;
}

void oweCoins(bs::PrefStore& store, int32_t coins) {
    store.setInt(keys::RewardOwed, clampToInt(int64_t(store.getInt(keys::RewardOwed)) + coins));
}

int32_t payOwedCoins(bs::PrefStore& store) {
    const int32_t owed = store.getInt(keys::RewardOwed);
    if (owed <= 0) return store.getInt(keys::Jetons);
    store.setInt(keys::RewardOwed, 0);
    return addCoins(store, owed);
}

bool isOwned(const bs::PrefStore& store, std::string_view ownershipKey) { return store.getInt(ownershipKey) == 1; }

void markOwned(bs::PrefStore& store, std::string_view ownershipKey) { store.setInt(ownershipKey, 1); }

bool soundOn(const bs::PrefStore& store) { return store.getInt(keys::sononoff) == 0; }

bool vibrationOn(const bs::PrefStore& store) { return store.getInt(keys::vibreuronoff) == 0; }

}  // namespace state
