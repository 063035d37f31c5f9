#include "level/HudCall.h"

#include "core/Engine.h"
#include "flow/Hud.h"

void callHud(const bs::Behaviour& caller, const char* what, void (Hud::*op)()) {
    Hud* hud = Hud::find(bs::engine());
    if (!hud) return;
    bs::engine().guard(what, &caller, [&] { (hud->*op)(); });
}
