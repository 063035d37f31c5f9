#pragma once
#include "core/Behaviour.h"
#include "shop/Shops.h"

// The behaviour on every buy and select button of one shop panel. The name of
// the button's own object tells which item and which kind of button it is;
// the shop's kind gives the table and the data names.
template <const shop::Kind& K>
class ShopButton : public bs::Behaviour {
public:
    BS_TYPE()
    void onStart() override { startCheck(); }
    void startCheck();  // a buy button hides or stays by ownership ("intiationbutton")
    void buy();         // the click action of every buy button
    void select();      // the click action of every select button ("attribuevaleur")
    static const shop::Table& table() { return K.table; }
};

using CharacterShop = ShopButton<shop::characters>;
using PlatformShop = ShopButton<shop::platforms>;
using FloorShop = ShopButton<shop::floors>;

extern template class ShopButton<shop::characters>;
extern template class ShopButton<shop::platforms>;
extern template class ShopButton<shop::floors>;
