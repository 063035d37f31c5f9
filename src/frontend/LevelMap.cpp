#include "frontend/LevelMap.h"

#include <algorithm>
#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "frontend/LevelLoader.h"
#include "scene/Scenes.h"
#include "state/LevelProgress.h"
#include "ui/Button.h"
#include "ui/UiRect.h"

namespace {
constexpr bs::Color kEarned{1, 1, 1, 1};                     // the star's own gold
constexpr bs::Color kNotEarned{0.45f, 0.22f, 0.08f, 0.55f};  // a shadow of it on the button

bs::GameObject& child(bs::GameObject& o, const char* name) {
    for (bs::GameObject* c : o.children())
        if (c->name() == name) return *c;
    throw bs::MissingObject("'" + o.path() + "' has no child '" + name + "'");
}
}  // namespace

const bs::TypeInfo& LevelMap::typeInfo() {
    static const bs::TypeInfo t = bs::describe<LevelMap>("LevelMap")
                                      .field<&LevelMap::grid>("grid")
                                      .field<&LevelMap::buttonTemplate>("buttonTemplate")
                                      .field<&LevelMap::loadingScreen>("loadingScreen")
                                      .field<&LevelMap::fill>("fill")
                                      .field<&LevelMap::text>("text");
    return t;
}

void LevelMap::open() {
    gameObject().setActive(true);
    if (!m_built) build();
}

void LevelMap::build() {
    m_built = true;
    const int levels = bs::engine().scenes().count() - 1;  // build index 0 is the start scene
    for (int level = 1; level <= levels; ++level) addButton(level, levels);
}

void LevelMap::addButton(int level, int count) {
    bs::Engine& e = bs::engine();
    const bs::PrefStore& prefs = e.prefs();
    bs::GameObject& b = e.instantiate(*buttonTemplate);
    e.setParent(b, &*grid);
    b.setName("level" + std::to_string(level));

    // Rows of kColumns, the last one centred under the others.
    const int rows = (count + kColumns - 1) / kColumns;
    const int row = (level - 1) / kColumns, col = (level - 1) % kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    bs::UiRect& r = b.require<bs::UiRect>();
    r.position = {(float(col) - float(inRow - 1) / 2) * kCell, (float(row) - float(rows - 1) / 2) * kCell};

    child(b, "label").require<bs::Label>().setText(std::to_string(level));
    const bool open = state::levelReached(prefs, level);
    b.require<bs::Button>().interactable = open;
    child(b, "lock").setActive(!open);
    bs::GameObject& stars = child(b, "stars");
    stars.setActive(open);
    const int earned = state::levelStars(prefs, level);
    int n = 0;
    for (bs::GameObject* s : stars.children()) s->require<bs::Image>().color = n++ < earned ? kEarned : kNotEarned;

    LevelLoader& loader = b.require<LevelLoader>();
    loader.loadingScreen = loadingScreen;
    loader.fill = fill;
    loader.text = text;
    for (bs::UiActionBinding& a : b.require<bs::Button>().onClick) a.arg = level;
}
