#pragma once
// The level fixture (tests/fixtures/level): the game's own templates placed
// by two layouts, a course at y = 0 (three score gates at x = 4, 8 and 12,
// the celebration at 16, the finish at 19, the stop zone at 22) and a hazard
// lane at y = 20 (spikes at 5, a saw at 10, a lava pit from 14.75 to 16.75),
// with the character, a complete HUD and the LevelLinks object. Build
// indices 1 and 2 are that scene.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "flow/CanavasManager.h"
#include "physics/Body.h"
#include "core/Engine.h"
#include "ui/Label.h"
#include "scene/Scenes.h"
#include "player/Personnagescrp.h"
#include "state/Tags.h"
#include "support/TestEngine.h"

namespace level_test {

inline constexpr float kLaneY = 20;

struct LevelScene {
    std::unique_ptr<bs::Engine> engine;

    explicit LevelScene(const std::vector<std::pair<std::string, int>>& prefs = {}, int buildIndex = 1) {
        engine = testing_support::makeEngine(FIXTURES_DIR "/level");
        for (const auto& [k, v] : prefs) engine->prefs().setInt(k, v);
        engine->scenes().readBuildList();
        engine->scenes().loadNow(buildIndex);
        frames(2);
    }
    bs::Engine& e() { return *engine; }
    bs::GameObject& at(const std::string& path) {
        bs::GameObject* o = engine->findByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool has(const std::string& path) { return engine->findByPath(path) != nullptr; }
    bs::GameObject& player() { return engine->requireWithTag(tags::Player()); }
    bs::Body& body() { return player().require<bs::Body>(); }
    Personnagescrp& ctl() { return *Personnagescrp::instance; }
    CanavasManager& hud() { return at("Canvas").require<CanavasManager>(); }
    const std::string& text(const std::string& path) { return at(path).require<bs::Label>().text; }
    bool shown(const std::string& path) { return at(path).shown(); }
    int pref(std::string_view key) { return engine->prefs().getInt(key); }

    void startRun() { hud().startgame(); }
    // The character at x on the hazard lane, running.
    void runOnLane(float x) {
        startRun();
        player().setPosition({x, kLaneY, -1});
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    // Frames until done() holds; false when it never did within maxFrames.
    bool runUntil(const std::function<bool()>& done, int maxFrames, double dt = 1.0 / 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->frame(dt);
        }
        return done();
    }
    bs::GameObject& spawnBlock(const char* name, bs::Vec3 where) {
        bs::GameObject& b = engine->instantiate(engine->templateNamed("PersonnageClone"), where);
        b.setName(name);
        return b;
    }
};

}  // namespace level_test
