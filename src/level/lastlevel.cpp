#include "level/lastlevel.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "scene/Scenes.h"
#include "state/PrefKeys.h"

const bs::TypeInfo& lastlevel::typeInfo() {
    static const bs::TypeInfo t =
        bs::describe<lastlevel>("lastlevel").action<&lastlevel::loadfirstlevel>("loadfirstlevel");
    return t;
}

void lastlevel::loadfirstlevel() {
    bs::engine().prefs().setInt(state::keys::currentscene0, state::defaults::currentscene0);
    bs::engine().scenes().load(0);
}
