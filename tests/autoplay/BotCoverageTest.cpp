#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "app/GameTypes.h"
#include "autoplay/ObjectKinds.h"
#include "autoplay/PanelButtons.h"
#include "core/Registry.h"
#include "core/TypeInfo.h"

// What a new level object or a new panel needs from the bot. The bot plans
// around objects by the kinds table and gets past panels by the buttons
// table; an object or a button the tables do not name is silently ignored,
// so each must be named there or on the lists below, with the reason.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Behaviours on objects with a collider that the bot need not plan around.
const std::set<std::string_view> kNothingToPlanAround = {
    "Personnagescrp",
    "PersonnageClonescrp",
    "colll",
    "colllclone",
    "collperclone",        // the character and its blocks
    "stopmouvementclone",  // rides on them
    "P",
    "Pup",              // platforms: the "Plate" tag names them
    "fire",             // the fire projectile
    "Postiondetector",  // score gates: passed on the way
    "PArticleendlevl1",
    "Endoflevelspeedzero",  // past the point of no return
    "particlescpt",
    "makecolorparobs",  // looks only
    "coachwall",        // slows time for a new player; the bot stacks as it would anyway
};

// Buttons the bot leaves alone: the shops, the settings, pause, the pages.
const std::set<std::string_view> kNotForTheBot = {
    "AP",
    "P",  // a shop card's buy and select buttons
    "personnageselect",
    "Plateformeselection",
    "Floorselection",
    "selectiondupersonnage",
    "selectiondupersonnage1",
    "selectiondupersonnage2",
    "backtoprefrence",
    "backtoprefrence1",
    "backtoprefrence2",
    "buttonsonon",
    "buttonvibrationon",
    "sonoffon",
    "vibrationonoff",
    "showtipsagain",  // a setting
    "pausebutton",
    "pausehome",
    "pauserestart",
    "resumegame",
    "rategame",  // the bot says "not now" instead
    "showprivacy",
    "showterms",    // open a web page
    "levelmap",     // the level map: the bot plays the level it is started on
    "LevelButton",  // the map's level buttons (level1 ... levelN)
    "mapback",      // the map's BACK: the bot never opens the map
};

void forEachObject(const json& o, const std::function<void(const json&)>& f) {
    if (!o.is_object()) return;
    f(o);
    if (auto c = o.find("children"); c != o.end())
        for (const json& child : *c) forEachObject(child, f);
    if (auto c = o.find("objects"); c != o.end())
        for (const json& child : *c) forEachObject(child, f);
}

std::set<std::string> componentTypes(const json& o) {
    std::set<std::string> types;
    if (auto c = o.find("components"); c != o.end())
        for (const json& comp : *c)
            if (comp.is_object() && comp.contains("type")) types.insert(comp["type"].get<std::string>());
    return types;
}

template <class F>
void forEachDataFile(F f) {
    for (const char* folder : {"templates", "scenes"})
        for (const auto& entry : fs::directory_iterator(fs::path(ASSETS_DIR) / folder))
            if (entry.path().extension() == ".json") f(entry.path(), json::parse(std::ifstream(entry.path())));
}

bool inKindsTable(std::string_view behaviour) {
    for (const autoplay::KindEntry& k : autoplay::kObjectKinds)
        if (k.behaviour == behaviour) return true;
    return false;
}

bool inButtonsTable(std::string_view name) {
    for (const autoplay::PanelButton& b : autoplay::kPanelButtons)
        if (b.name == name) return true;
    return false;
}

}  // namespace

TEST(BotCoverage, EveryBehaviourOnALevelObjectWithAColliderIsInTheKindsTableOrKnownToNeedNoPlan) {
    bs::Registry r;
    app::registerGameTypes(r);
    int seen = 0;
    forEachDataFile([&](const fs::path& file, const json& data) {
        forEachObject(data, [&](const json& o) {
            const std::set<std::string> types = componentTypes(o);
            if (!types.contains("BoxCollider")) return;
            for (const std::string& t : types) {
                const bs::TypeInfo* info = r.find(t);
                if (!info || !info->listedAsBehaviour) continue;
                ++seen;
                EXPECT_TRUE(inKindsTable(t) || kNothingToPlanAround.contains(t))
                    << t << " (" << file.filename().string()
                    << "): add it to autoplay's kObjectKinds, or to kNothingToPlanAround here with the reason";
            }
        });
    });
    EXPECT_GT(seen, 10) << "the data files were read";
}

TEST(BotCoverage, EveryButtonIsInTheBotsButtonsOrKnownToBeLeftAlone) {
    int seen = 0;
    forEachDataFile([&](const fs::path& file, const json& data) {
        forEachObject(data, [&](const json& o) {
            if (!componentTypes(o).contains("Button")) return;
            const std::string name = o.value("name", "");
            ++seen;
            EXPECT_TRUE(inButtonsTable(name) || kNotForTheBot.contains(name))
                << "button " << name << " (" << file.filename().string()
                << "): add it to autoplay's kPanelButtons, or to kNotForTheBot here with the reason";
        });
    });
    EXPECT_GT(seen, 20) << "the data files were read";
}

TEST(BotCoverage, TheTablesNameOnlyWhatExists) {
    bs::Registry r;
    app::registerGameTypes(r);
    for (const autoplay::KindEntry& k : autoplay::kObjectKinds) {
        if (!k.behaviour.empty()) {
            EXPECT_NE(r.find(k.behaviour), nullptr) << k.behaviour << " is not a registered type";
        }
    }
    for (std::string_view t : kNothingToPlanAround) EXPECT_NE(r.find(t), nullptr) << t << " is not a registered type";
}
