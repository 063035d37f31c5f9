#pragma once
#include "core/Behaviour.h"
#include "shop/ShopTable.h"

// The character shop: 36 characters, bought with coins and chosen for the next run.
// Attached to every buy and select button of its panel; the name of the button's own
// object tells which item and which kind of button it is.
class buttonmanager : public bs::Behaviour {
public:
    BS_TYPE()
    void onStart() override { intiationbutton(); }

    void intiationbutton();  // the start check of a buy button
    void Achatpersonnage();  // buy: the click action of every buy button
    void attribuevaleur();   // select: the click action of every select button

    // The items, their prices and what a select writes.
    static const shop::Table& table();
};
