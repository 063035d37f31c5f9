#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Coin changes: read the balance, add, write it back, then show the new
// balance on every label tagged "Jetons".
namespace state {

int32_t creditCoins(int32_t delta);
void showCoins(int32_t balance);
// The balance as every coin label shows it: exact below 10000, then three
// digits and a unit ("12.3K", "999M"), so a balance of any size stays short;
// the labels also shrink their font to fit. Below 0 (an edited store) "0".
std::string coinText(int32_t balance);
// Whether text has the form coinText writes: a decimal integer, or digits
// with at most one decimal point and a unit ("12.3K").
bool isCoinText(std::string_view text);

}  // namespace state
