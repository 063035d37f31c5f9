#include "level/HudCall.h"

#include "core/Engine.h"
#include "flow/CanavasManager.h"

void callCanavasManager(const bs::Behaviour& caller, const char* what, void (CanavasManager::*op)()) {
    CanavasManager* hud = CanavasManager::find(bs::engine());
    if (!hud) return;
    bs::engine().guard(what, &caller, [&] { (hud->*op)(); });
}
