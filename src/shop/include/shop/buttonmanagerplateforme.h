#pragma once
#include "core/Behaviour.h"
#include "shop/ShopTable.h"

// The platform shop: 20 looks for the platform bodies and tops and the destructible
// obstacles. Attached to every buy and select button of its panel; the name of the
// button's own object tells which item and which kind of button it is.
class buttonmanagerplateforme : public bs::Behaviour {
public:
    BS_TYPE()
    void onStart() override { intiationbutton(); }

    void intiationbutton();  // the start check of a buy button
    void Achatplateforme();  // buy: the click action of every buy button
    void attribuevaleur();   // select: the click action of every select button

    // The items, their prices and what a select writes.
    static const shop::Table& table();
};
