#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace bs {
class GameObject;
}

// What the three shops share: a table of items, each with a buy button "AP"n
// and a select button "P"n, told apart only by the button object's name.
namespace shop {

// What a buy button does when it starts.
enum class Start {
    OwnedFromStart,   // writes 1 to its ownership key, then hides
    AlwaysHidden,     // free: hides, its key is neither read nor written
    HiddenWhenOwned,  // for sale: hides when its ownership key is exactly 1
    Locked,           // stays shown and does not react
};

struct Item {
    Start start;
    int32_t price = 0;  // only for HiddenWhenOwned
};

// The table entries, as the tables spell them.
inline constexpr Item starter{Start::OwnedFromStart};
inline constexpr Item freebie{Start::AlwaysHidden};
inline constexpr Item locked{Start::Locked};
constexpr Item costs(int32_t price) { return {Start::HiddenWhenOwned, price}; }

// One key a select writes: base + n.
struct SelectKey {
    std::string_view key;
    int32_t base;
};

struct Table {
    std::string_view ownershipPrefix;   // "AP", "APP", "AF": followed by n
    std::span<const Item> items;        // buy buttons "AP0" upwards
    int selectable;                     // select buttons "P0" to "P(selectable - 1)"
    std::span<const SelectKey> writes;  // in order; the first one is the chosen item
    int32_t picture;                    // sprite of item n: the decimal text of picture + n
};

inline constexpr std::string_view kBuyPrefix = "AP";
inline constexpr std::string_view kSelectPrefix = "P";

// n for a name that is prefix followed by n in decimal, without sign or
// leading zeros, and 0 <= n < count; -1 for any other name.
int itemNumber(std::string_view name, std::string_view prefix, int count);

// The chosen item of the table as the store holds it now, or -1.
int chosenItem(const Table& t);

// The three operations, on the button's own object.
void startCheck(bs::GameObject& button, const Table& t);
void buy(bs::GameObject& button, const Table& t);
void select(bs::GameObject& button, const Table& t);

}  // namespace shop
