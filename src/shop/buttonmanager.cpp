#include "shop/buttonmanager.h"

#include <array>

#include "core/Describe.h"
#include "state/PrefKeys.h"

namespace {
using shop::Item;
using shop::Start;
constexpr Item starter{Start::OwnedFromStart};  // owned from the start
constexpr Item freebie{Start::AlwaysHidden};
constexpr Item costs(int32_t price) { return {Start::HiddenWhenOwned, price}; }

// Character n: sprite 100 + n, clone blocks 200 + n.
constexpr std::array<Item, 36> kCharacters{
    starter,       costs(200),  costs(200), costs(200), freebie,       costs(200), costs(200), costs(200),  // 0-7
    costs(200),  costs(200),  costs(200), costs(200), costs(200), costs(200), costs(200), costs(300),  // 8-15
    costs(300),  costs(1000), costs(400), costs(600), costs(350), costs(600), costs(1000),            // 16-22
    costs(650),  costs(550),  costs(750), costs(400), costs(1000), costs(900), costs(700),            // 23-29
    costs(600),  costs(250),  costs(300), costs(700), costs(0),    costs(0),                          // 30-35
};
constexpr std::array<shop::SelectKey, 2> kWrites{{{state::keys::P, 100}, {state::keys::PC, 200}}};
}  // namespace

const shop::Table& buttonmanager::table() {
    static const shop::Table t{"AP", kCharacters, 36, kWrites, 100};
    return t;
}

const bs::TypeInfo& buttonmanager::typeInfo() {
    using T = buttonmanager;
    static const bs::TypeInfo t = bs::describe<T>("buttonmanager")
                                      .action<&T::intiationbutton>("intiationbutton")
                                      .action<&T::Achatpersonnage>("Achatpersonnage")
                                      .action<&T::attribuevaleur>("attribuevaleur");
    return t;
}

void buttonmanager::intiationbutton() { shop::startCheck(gameObject(), table()); }
void buttonmanager::Achatpersonnage() { shop::buy(gameObject(), table()); }
void buttonmanager::attribuevaleur() { shop::select(gameObject(), table()); }
