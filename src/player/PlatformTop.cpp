#include "player/PlatformTop.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"

const bs::TypeInfo& PlatformTop::typeInfo() {
    static const bs::TypeInfo t = bs::describe<PlatformTop>("Pup");
    return t;
}

void PlatformTop::onStart() {
    const int plup = state::readWithDefault(bs::engine().prefs(), state::keys::Plup, state::defaults::Plup);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(plup));
}
