#include "state/SaveNotice.h"

#include "core/Describe.h"
#include "core/Engine.h"

const bs::TypeInfo& SaveNotice::typeInfo() {
    static const bs::TypeInfo t = bs::describe<SaveNotice>("SaveNotice").field<&SaveNotice::banner>("banner");
    return t;
}

void SaveNotice::onFrame() {
    const bool failing = !bs::engine().prefs().unsavedKeys().empty();
    if (banner->activeSelf() != failing) banner->setActive(failing);
}
