#pragma once
#include "shop/ShopTable.h"

namespace shop {

// One shop as the data knows it: the behaviour type every buy and select
// button of its panel carries, the click action of its buy buttons, and its
// table of items.
struct Kind {
    const char* type;
    const char* buyAction;
    const Table& table;
};

extern const Kind characters;  // 36 characters, chosen for the next run
extern const Kind platforms;   // 20 looks for the platforms and the destructible obstacles
extern const Kind floors;      // 26 floors, the look of the fire pickups; 21 to 25 locked

}  // namespace shop
