#pragma once
#include <cstdint>

// Coin changes: read the balance, add, write it back, then show the new
// balance on every label tagged "Jetons".
namespace state {

int32_t creditCoins(int32_t delta);
void showCoins(int32_t balance);

}  // namespace state
