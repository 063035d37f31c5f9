#include "level/BackToFirstLevel.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "scene/Scenes.h"
#include "state/PrefKeys.h"

const bs::TypeInfo& BackToFirstLevel::typeInfo() {
    static const bs::TypeInfo t =
        bs::describe<BackToFirstLevel>("lastlevel").action<&BackToFirstLevel::loadfirstlevel>("loadfirstlevel");
    return t;
}

void BackToFirstLevel::loadfirstlevel() {
    bs::engine().prefs().setInt(state::keys::currentscene0, state::defaults::currentscene0);
    bs::engine().scenes().load(0);
}
