#include "shop/buttonmanagerplateforme.h"

#include <array>

#include "core/Describe.h"
#include "state/PrefKeys.h"

namespace {
using shop::Item;
using shop::Start;
constexpr Item starter{Start::OwnedFromStart};  // owned from the start
constexpr Item freebie{Start::AlwaysHidden};
constexpr Item costs(int32_t price) { return {Start::HiddenWhenOwned, price}; }

// Platform n: sprite 500 + n for the platform body and top and the obstacles.
constexpr std::array<Item, 20> kPlatforms{
    starter,      costs(300), freebie,       costs(300), costs(300), costs(300), costs(300), costs(300), costs(300), costs(300),
    costs(300), costs(300), costs(300), costs(300), costs(300), costs(300), costs(300), costs(300), costs(300), costs(300),
};
constexpr std::array<shop::SelectKey, 3> kWrites{
    {{state::keys::Pl, 500}, {state::keys::Plup, 500}, {state::keys::Ob1, 500}}};
}  // namespace

const shop::Table& buttonmanagerplateforme::table() {
    static const shop::Table t{"APP", kPlatforms, 20, kWrites, 500};
    return t;
}

const bs::TypeInfo& buttonmanagerplateforme::typeInfo() {
    using T = buttonmanagerplateforme;
    static const bs::TypeInfo t = bs::describe<T>("buttonmanagerplateforme")
                                      .action<&T::intiationbutton>("intiationbutton")
                                      .action<&T::Achatplateforme>("Achatplateforme")
                                      .action<&T::attribuevaleur>("attribuevaleur");
    return t;
}

void buttonmanagerplateforme::intiationbutton() { shop::startCheck(gameObject(), table()); }
void buttonmanagerplateforme::Achatplateforme() { shop::buy(gameObject(), table()); }
void buttonmanagerplateforme::attribuevaleur() { shop::select(gameObject(), table()); }
