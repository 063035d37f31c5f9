#include "shop/buttonmanagerfloor.h"

#include <array>

#include "core/Describe.h"
#include "state/PrefKeys.h"

namespace {
using shop::Item;
using shop::Start;
constexpr Item starter{Start::OwnedFromStart};  // owned from the start
constexpr Item freebie{Start::AlwaysHidden};
constexpr Item locked{Start::Locked};
constexpr Item costs(int32_t price) { return {Start::HiddenWhenOwned, price}; }

// Floor n: sprite 600 + n on the fire pickups. Floors 21 to 25 are locked;
// only 0 to 21 have a select button.
constexpr std::array<Item, 26> kFloors{
    starter,      costs(150), costs(150), freebie,       costs(150), costs(150), costs(150), costs(150), costs(150),
    costs(150), costs(150), costs(150), costs(150), costs(150), costs(150), costs(150), costs(150), costs(150),
    costs(150), costs(150), costs(150), locked,     locked,     locked,     locked,     locked,
};
constexpr std::array<shop::SelectKey, 1> kWrites{{{state::keys::Obf, 600}}};
}  // namespace

const shop::Table& buttonmanagerfloor::table() {
    static const shop::Table t{"AF", kFloors, 22, kWrites, 600};
    return t;
}

const bs::TypeInfo& buttonmanagerfloor::typeInfo() {
    using T = buttonmanagerfloor;
    static const bs::TypeInfo t = bs::describe<T>("buttonmanagerfloor")
                                      .action<&T::intiationbutton>("intiationbutton")
                                      .action<&T::Achatpfloor>("Achatpfloor")
                                      .action<&T::attribuevaleur>("attribuevaleur");
    return t;
}

void buttonmanagerfloor::intiationbutton() { shop::startCheck(gameObject(), table()); }
void buttonmanagerfloor::Achatpfloor() { shop::buy(gameObject(), table()); }
void buttonmanagerfloor::attribuevaleur() { shop::select(gameObject(), table()); }
