#pragma once
// One level scene loaded in an in-process engine, with the helpers tests use
// on it. Two ways in:
//   Level        the game's own level (assets/) at a build index, before its
//                first frame;
//   FixtureLevel the level fixture (tests/fixtures/level), two frames in: the
//                game's own templates placed by two layouts, a course at y = 0
//                (three score gates at x = 4, 8 and 12, the celebration at 16,
//                the finish at 19, the stop zone at 22) and a hazard lane at
//                y = kLaneY (spikes at 5, a saw at 10, a lava pit from 14.75 to
//                16.75), a fire lane at y = kFireLaneY and an obstacle lane
//                at y = kObstacleLaneY (see their maps in levels/), with the
//                character, a complete HUD and the LevelLinks object. Build
//                indices 1 and 2 are that scene.
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/TypeInfo.h"
#include "flow/Hud.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "scene/Scenes.h"
#include "state/Onboarding.h"
#include "state/Tags.h"
#include "support/TestEngine.h"
#include "ui/Label.h"

// Stages the character's run state for tests that start from a state no
// short run reaches (the game changes it only through the character's verbs).
struct RunStateForTests {
    static void setFiring(PlayerCharacter& p, bool on) { p.m_firing = on; }
    static void setDying(PlayerCharacter& p, bool on) { p.m_dying = on; }
    static void setFireModeEnding(PlayerCharacter& p, bool on) { p.m_fireModeEnding = on; }
};

namespace testing_support {

using PrefInts = std::vector<std::pair<std::string, int>>;
inline constexpr float kLaneY = 20;
inline constexpr float kFireLaneY = -40;
inline constexpr float kObstacleLaneY = 60;

struct LevelScene {
    std::unique_ptr<bs::Engine> engine;

    LevelScene(const char* assets, int buildIndex, const PrefInts& prefs, int warmupFrames) {
        engine = makeEngine(assets);
        // A player who has had the first-play tips: the tests of the levels
        // play them as they are. A test of the tips writes 0 (a fresh store).
        engine->prefs().setInt(state::keys::Onboarding, state::kAllTips);
        for (const auto& [k, v] : prefs) engine->prefs().setInt(k, v);
        engine->scenes().readBuildList();
        engine->scenes().loadNow(buildIndex);
        frames(warmupFrames);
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
    PlayerCharacter& ctl() { return PlayerCharacter::current(); }
    Hud& hud() { return engine->requireWithTag(tags::CanavasM()).require<Hud>(); }
    const std::string& text(const std::string& path) { return at(path).require<bs::Label>().text; }
    bool shown(const std::string& path) { return at(path).shown(); }
    int pref(std::string_view key) { return engine->prefs().getInt(key); }
    // How many times the clip was played (the dump's sound events).
    int sounds(std::string_view clip) const {
        int n = 0;
        for (const auto& s : engine->events().sounds) n += s.clip == clip;
        return n;
    }

    void startRun() { hud().startgame(); }
    // The level without its fire pickups, for tests of what happens without them.
    void removeFirePickups() {
        for (bs::GameObject* o : engine->sceneObjects())
            if (o->name().starts_with("FirePickup_")) bs::destroy(*o);
    }
    // The character at x on the fixture's hazard lane, running.
    void runOnLane(float x) {
        startRun();
        player().setPosition({x, kLaneY, -1});
    }
    // The character at (x, y), running.
    void runAt(float x, float y) {
        startRun();
        player().setPosition({x, y, -1});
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
    // The names of the clone blocks, in creation order.
    std::vector<std::string> blocks() {
        std::vector<std::string> names;
        engine->forEachWithTag(tags::PlayerClone(), [&](bs::GameObject& o) { names.push_back(o.name()); });
        return names;
    }
};

struct Level : LevelScene {
    explicit Level(int buildIndex = 1, const PrefInts& prefs = {}) : LevelScene(ASSETS_DIR, buildIndex, prefs, 0) {}
};

// The game's last level: the last build index of its build list (read from
// the file, so that it can be asked while an engine runs).
inline int lastLevel() {
    static const int last = [] {
        std::ifstream in(ASSETS_DIR "/build.json");
        return int(bs::Json::parse(in).at("scenes").size()) - 1;
    }();
    return last;
}

struct FixtureLevel : LevelScene {
    explicit FixtureLevel(const PrefInts& prefs = {}, int buildIndex = 1)
        : LevelScene(FIXTURES_DIR "/level", buildIndex, prefs, 2) {}
};

}  // namespace testing_support
