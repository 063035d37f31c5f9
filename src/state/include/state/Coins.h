#pragma once
#include <cstdint>
#include <string>

// Coin changes: read the balance, add, write it back, then show the new
// balance on every label tagged "Jetons".
namespace state {

int32_t creditCoins(int32_t delta);
void showCoins(int32_t balance);
// The balance as a coin panel shows it: from 0 to 99999, so an edited or
// foreign store never writes past the panel (the stored value is kept).
std::string coinText(int32_t balance);

}  // namespace state
