#include "shop/buttonmanagerplateforme.h"

#include <array>

#include "core/Describe.h"
#include "state/PrefKeys.h"

namespace {
using shop::costs;
using shop::freebie;
using shop::starter;

// Platform n: sprite 500 + n for the platform body and top and the obstacles.
constexpr std::array<shop::Item, 20> kPlatforms{
    starter,    costs(300), freebie,    costs(300), costs(300),  // 0-4
    costs(300), costs(300), costs(300), costs(300), costs(300),  // 5-9
    costs(300), costs(300), costs(300), costs(300), costs(300),  // 10-14
    costs(300), costs(300), costs(300), costs(300), costs(300),  // 15-19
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
