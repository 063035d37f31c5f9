#include "level/CanavasCall.h"

#include "flow/CanavasManager.h"
#include "core/Engine.h"
#include "state/Tags.h"

void callCanavasManager(const bs::Behaviour& caller, const char* what, void (CanavasManager::*op)()) {
    bs::GameObject* hud = bs::findWithTag(tags::CanavasM());
    if (!hud) return;
    bs::engine().guard(what, &caller, [&] { (hud->require<CanavasManager>().*op)(); });
}
