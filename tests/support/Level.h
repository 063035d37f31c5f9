#pragma once
// A level scene of the game's own assets, loaded in an in-process engine.
#include <string>
#include <vector>

#include "TestEngine.h"
#include "flow/CanavasManager.h"
#include "physics/Body.h"
#include "render/SpriteRenderer.h"
#include "scene/Scenes.h"
#include "player/Personnagescrp.h"
#include "state/Tags.h"

namespace testing_support {

struct Level {
    std::unique_ptr<bs::Engine> engine;

    explicit Level(int buildIndex = 1, const std::vector<std::pair<std::string, int>>& prefs = {}) {
        engine = makeEngine(ASSETS_DIR);
        for (const auto& [k, v] : prefs) engine->prefs().setInt(k, v);
        engine->scenes().readBuildList();
        engine->scenes().loadNow(buildIndex);
    }
    bs::Engine& e() { return *engine; }
    bs::GameObject& player() { return *engine->findWithTag(tags::Player()); }
    bs::Body& body() { return player().require<bs::Body>(); }
    Personnagescrp& ctl() { return *Personnagescrp::instance; }
    void startRun() { engine->findWithTag(tags::CanavasM())->require<CanavasManager>().startgame(); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    std::vector<std::string> blocks() {
        std::vector<std::string> names;
        engine->forEachWithTag(tags::PlayerClone(), [&](bs::GameObject& o) { names.push_back(o.name()); });
        return names;
    }
};

}  // namespace testing_support
