#include "shop/buttonmanager.h"

#include <array>

#include "core/Describe.h"
#include "state/PrefKeys.h"

namespace {
using shop::costs;
using shop::freebie;
using shop::starter;

// Character n: sprite 100 + n, clone blocks 200 + n.
constexpr std::array<shop::Item, 36> kCharacters{
    starter,    costs(200), costs(200), costs(200),  freebie,     costs(200),   // 0-5
    costs(200), costs(200), costs(200), costs(200),  costs(200),  costs(200),   // 6-11
    costs(200), costs(200), costs(200), costs(300),  costs(300),  costs(1000),  // 12-17
    costs(400), costs(600), costs(350), costs(600),  costs(1000), costs(650),   // 18-23
    costs(550), costs(750), costs(400), costs(1000), costs(900),  costs(700),   // 24-29
    costs(600), costs(250), costs(300), costs(700),  costs(0),    costs(0),     // 30-35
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
