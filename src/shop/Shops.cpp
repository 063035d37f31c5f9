#include "shop/Shops.h"

#include <array>

#include "state/PrefKeys.h"

namespace shop {
namespace {

// Character n: sprite 100 + n, clone blocks 200 + n.
constexpr std::array<Item, 36> kCharacters{
    starter,    costs(200), costs(200), costs(200),  freebie,     costs(200),   // 0-5
    costs(200), costs(200), costs(200), costs(200),  costs(200),  costs(200),   // 6-11
    costs(200), costs(200), costs(200), costs(300),  costs(300),  costs(1000),  // 12-17
    costs(400), costs(600), costs(350), costs(600),  costs(1000), costs(650),   // 18-23
    costs(550), costs(750), costs(400), costs(1000), costs(900),  costs(700),   // 24-29
    costs(600), costs(250), costs(300), costs(700),  costs(0),    costs(0),     // 30-35
};
constexpr std::array<SelectKey, 2> kCharacterWrites{{{state::keys::P, 100}, {state::keys::PC, 200}}};
constexpr Table kCharacterTable{"AP", kCharacters, 36, kCharacterWrites, 100};

// Platform n: sprite 500 + n for the platform body and top and the obstacles.
constexpr std::array<Item, 20> kPlatforms{
    starter,    costs(300), freebie,    costs(300), costs(300),  // 0-4
    costs(300), costs(300), costs(300), costs(300), costs(300),  // 5-9
    costs(300), costs(300), costs(300), costs(300), costs(300),  // 10-14
    costs(300), costs(300), costs(300), costs(300), costs(300),  // 15-19
};
constexpr std::array<SelectKey, 3> kPlatformWrites{
    {{state::keys::Pl, 500}, {state::keys::Plup, 500}, {state::keys::Ob1, 500}}};
constexpr Table kPlatformTable{"APP", kPlatforms, 20, kPlatformWrites, 500};

// Floor n: sprite 600 + n on the fire pickups. Floors 21 to 25 are locked;
// only 0 to 21 have a select button.
constexpr std::array<Item, 26> kFloors{
    starter,    costs(150), costs(150), freebie,    costs(150), costs(150),  // 0-5
    costs(150), costs(150), costs(150), costs(150), costs(150), costs(150),  // 6-11
    costs(150), costs(150), costs(150), costs(150), costs(150), costs(150),  // 12-17
    costs(150), costs(150), costs(150), locked,     locked,     locked,      // 18-23
    locked,     locked,                                                      // 24-25
};
constexpr std::array<SelectKey, 1> kFloorWrites{{{state::keys::Obf, 600}}};
constexpr Table kFloorTable{"AF", kFloors, 22, kFloorWrites, 600};

}  // namespace

const Kind characters{"buttonmanager", "Achatpersonnage", kCharacterTable};
const Kind platforms{"buttonmanagerplateforme", "Achatplateforme", kPlatformTable};
const Kind floors{"buttonmanagerfloor", "Achatpfloor", kFloorTable};

}  // namespace shop
