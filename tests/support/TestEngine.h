#pragma once
// An engine for in-process tests: in-memory preferences, the test fixtures'
// assets, and the Recorder behaviour registered.
#include <memory>

#include "Recorder.h"
#include "app/GameTypes.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "store/PrefStore.h"

namespace testing_support {

inline std::unique_ptr<bs::Engine> makeEngine(const char* assets = FIXTURES_DIR "/engine") {
    hookLog().clear();
    bs::EngineConfig cfg;
    cfg.assets = assets;
    auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
    app::registerGameTypes(e->registry());
    e->registry().add<Recorder>();
    return e;
}

inline Recorder& addRecorder(bs::GameObject& o, const std::string& label) {
    auto c = std::make_unique<Recorder>();
    c->label = label;
    return static_cast<Recorder&>(o.addComponent(std::move(c)));
}

}  // namespace testing_support
