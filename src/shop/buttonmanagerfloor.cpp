#include "shop/buttonmanagerfloor.h"

#include <array>

#include "core/Describe.h"
#include "state/PrefKeys.h"

namespace {
using shop::costs;
using shop::freebie;
using shop::locked;
using shop::starter;

// Floor n: sprite 600 + n on the fire pickups. Floors 21 to 25 are locked;
// only 0 to 21 have a select button.
constexpr std::array<shop::Item, 26> kFloors{
    starter,    costs(150), costs(150), freebie,    costs(150), costs(150),  // 0-5
    costs(150), costs(150), costs(150), costs(150), costs(150), costs(150),  // 6-11
    costs(150), costs(150), costs(150), costs(150), costs(150), costs(150),  // 12-17
    costs(150), costs(150), costs(150), locked,     locked,     locked,      // 18-23
    locked,     locked,                                                      // 24-25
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
