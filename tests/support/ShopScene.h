#pragma once
// The game's level 1 with one shop panel open, and the paths of its cards.
#include <string>

#include "support/LevelScene.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace testing_support {

struct ShopPanel {
    const char* panel;  // the HUD panel
    const char* open;   // the CanavasManager operation that shows it
    int items;
    const char* chosenKey;  // the first key a select writes: base + n
    int base;
};
inline const ShopPanel kCharacters{"Personnageselect", "personnageselect", 36, "P", 100};
inline const ShopPanel kPlatforms{"Plateformeselect", "Plateformeselection", 20, "Pl", 500};
inline const ShopPanel kFloors{"Floorselect", "Floorselection", 26, "Obf", 600};

struct ShopScene : Level {
    const ShopPanel& shop;
    ShopScene(const ShopPanel& s, const PrefInts& prefs = {}) : Level(1, prefs), shop(s) {
        frames(2);
        openPanel();
    }
    void openPanel() {
        const std::string op = shop.open;
        if (op == "personnageselect") hud().personnageselect();
        if (op == "Plateformeselection") hud().Plateformeselection();
        if (op == "Floorselection") hud().Floorselection();
        frames(1);
    }
    std::string window() const { return std::string("HUD/") + shop.panel + "/window"; }
    std::string card(int n) const { return window() + "/items/item" + std::to_string(n); }
    std::string buyPath(int n) const { return card(n) + "/AP" + std::to_string(n); }
    std::string selectPath(int n) const { return card(n) + "/P" + std::to_string(n); }
    bs::GameObject& buy(int n) { return at(buyPath(n)); }
    bs::GameObject& select(int n) { return at(selectPath(n)); }
    // A real tap: press and release at the centre of the object's rectangle.
    void tap(const std::string& path) { tapAt(e().ui().rectOf(at(path))); }
    void tapAt(const bs::Rect& r) {
        const bs::Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
        e().input().down(c);
        frames(1);
        e().input().up(c);
        frames(1);
    }
};

}  // namespace testing_support
