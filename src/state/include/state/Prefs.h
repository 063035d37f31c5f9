#pragma once
#include <cstdint>
#include <string_view>

#include "store/PrefStore.h"

// The few read-modify-write patterns the behaviours share over the store.
namespace state {

// For keys where 0 means "not set yet": writes `fallback` when the key reads 0
// (missing, or last written with another type) and returns what the store
// then holds. A selection key holding a number that is no item of its shop
// (an edited or foreign store) reads as `fallback`; the stored value is kept.
int32_t readWithDefault(bs::PrefStore& store, std::string_view key, int32_t fallback);

// Whether a selection key ("P", "PC", "Pl", "Plup", "Ob1", "Obf") holds one
// of its items; any other key takes any value.
bool isSelection(std::string_view key, int32_t value);

// Adds delta to the coin balance, clamped to the int range, and returns the
// new balance.
int32_t addCoins(bs::PrefStore& store, int32_t delta);

// Takes `price` coins when the balance is at least the price; otherwise
// writes nothing and returns false.
bool spendCoins(bs::PrefStore& store, int32_t price);

// A gift box's coins are owed from the frame that opens it (the level end)
// until the frame its animation pays them, so a game that dies in between
// pays them at the next launch, and never twice.
void oweCoins(bs::PrefStore& store, int32_t coins);
// Credits what is owed and clears the debt in the same commit; the new balance.
int32_t payOwedCoins(bs::PrefStore& store);

// Ownership keys (keys::AP, APP, AF) count as owned only when exactly 1.
bool isOwned(const bs::PrefStore& store, std::string_view ownershipKey);
void markOwned(bs::PrefStore& store, std::string_view ownershipKey);

// The sound and vibration settings: on until the player switches them off
// (the key then holds 1).
bool soundOn(const bs::PrefStore& store);
bool vibrationOn(const bs::PrefStore& store);

}  // namespace state
