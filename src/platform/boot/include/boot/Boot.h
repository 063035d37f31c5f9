#pragma once
#include <memory>

#include "core/Engine.h"

namespace bs {

class PrefStore;

// An engine with every part installed, in frame order: physics, UI, scenes,
// with the built-in component types registered and scenes' sprites decoded
// while they load. prefs null: an in-memory store.
std::unique_ptr<Engine> createEngine(EngineConfig config, std::unique_ptr<PrefStore> prefs);

}  // namespace bs
