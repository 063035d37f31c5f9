#include "player/Pup.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "render/SpriteRenderer.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"

const bs::TypeInfo& Pup::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Pup>("Pup");
    return t;
}

void Pup::onStart() {
    const int plup = state::readWithDefault(bs::engine().prefs(), state::keys::Plup, state::defaults::Plup);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(plup));
}
