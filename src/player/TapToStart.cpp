#include "player/TapToStart.h"

#include "core/Describe.h"
#include "core/Engine.h"

const bs::TypeInfo& TapToStart::typeInfo() {
    static const bs::TypeInfo t = bs::describe<TapToStart>("startgame");
    return t;
}

void TapToStart::onFrame() {
    if (!bs::engine().pointer().held) return;
    gameObject().setActive(false);
    bs::destroy(gameObject());
}
