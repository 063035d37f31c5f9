#include "player/startgame.h"

#include "core/Describe.h"
#include "core/Engine.h"

const bs::TypeInfo& startgame::typeInfo() {
    static const bs::TypeInfo t = bs::describe<startgame>("startgame");
    return t;
}

void startgame::onFrame() {
    if (!bs::engine().pointer().held) return;
    gameObject().setActive(false);
    bs::destroy(gameObject());
}
