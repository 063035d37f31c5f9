#include "flow/LevelMapLink.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "scene/Scenes.h"
#include "state/LevelProgress.h"

const bs::TypeInfo& LevelMapLink::typeInfo() {
    static const bs::TypeInfo t = bs::describe<LevelMapLink>("LevelMapLink").action<&LevelMapLink::openmap>("openmap");
    return t;
}

void LevelMapLink::openmap() {
    bs::Engine& e = bs::engine();
    state::requestLevelMap(e.prefs());
    e.time().timeScale = 1;  // HOME comes from the pause panel
    e.scenes().load(0);
}
