#pragma once
#include <string>
#include <vector>

#include "core/Behaviour.h"

namespace bs {
class Label;
}
namespace shop {
struct Table;
}

// The cards of one shop panel, laid out as a grid that fits its rectangle: for
// every item of the shop's table a card from the `card` template with the
// item's picture, its select button "P"n and, in front of it while the item is
// not owned, its buy button "AP"n with the price. Built the first time the
// panel is shown. It also gives the feedback around the shop's own operations:
// the chosen item is marked, prices above the balance are greyed, a buy the
// balance cannot pay shakes its price, a buy that goes through plays the
// object's sound.
class ShopGrid : public bs::Behaviour {
public:
    BS_TYPE()
    std::string shop;          // the data name of the buttons' behaviour: buttonmanager, ...
    bs::ObjectRef card;        // the card template
    bs::Ref<bs::Label> coins;  // the panel's coin count
    int columns = 6;
    float gap = 12;  // reference pixels between cards

    void onCreate() override;
    void onShown(bool shown) override;

    void markChosen();        // UI action, after every select
    void afterBuy(int item);  // UI action, after every buy
    bs::Routine shakePrice(int item);

private:
    void build();
    void refresh();
    void restPrices(int32_t coinsHeld);
    void restPrice(size_t item, int32_t coinsHeld);
    struct Card {  // one per item of the table, in its order
        bs::ObjectRef select, buy, price;
    };
    std::vector<Card> m_cards;
    const shop::Table* m_table = nullptr;  // the shop's, once built
};
