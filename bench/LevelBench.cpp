// The game's own levels, played as a player plays them: each replay of
// tests/fixtures/replays from the start button to the next-level panel, in
// the engine exactly as the headless game runs it (scene, behaviours,
// physics, routines; a preference file on disk; no drawing). Per frame: time
// (median, p99, max) and heap allocations (every allocator, most in one frame
// after the level's first second). The first play is a first-time player's
// (its keys are new to the store) and is counted apart; the figures are the
// later plays', a returning player's, on the same store. Beside it, per physics step on both
// sides: the engine's frames over their steps, and raw Box2D stepping a copy
// of the same world at every step of the run.
//
// Then the cost curve: level 1 with a standing column of 20, 50, 200 and 500
// blocks, one engine step against one raw step of a copy of that world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "RawWorld.h"
#include "app/GameTypes.h"
#include "app/Script.h"
#include "app/Window.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "physics/PhysicsAccess.h"
#include "player/PersonnageClonescrp.h"
#include "player/Personnagescrp.h"
#include "scene/Scenes.h"
#include "state/PrefKeys.h"
#include "store/PrefStore.h"
#include "support/TempDir.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmupFrames = 60;  // the level's first second
constexpr int kMaxFrames = 3600;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(std::lround(p * double(v.size() - 1))))];
}

// A level as the game opens it, with its preferences in a file of their own.
struct OpenLevel {
    std::unique_ptr<bs::Engine> engine;

    OpenLevel(const std::filesystem::path& data, int index, int continues) {
        bs::EngineConfig cfg;
        cfg.assets = ASSETS_DIR;
        std::string warning;
        engine = bs::createEngine(cfg, bs::PrefStore::open(data / "prefs.sqlite", &warning));
        app::registerGameTypes(engine->registry());
        if (continues) engine->prefs().setInt(state::keys::Continuegame, continues);
        engine->scenes().readBuildList();
        engine->scenes().loadNow(index);
    }
    bool finished() {
        const bs::GameObject* panel = engine->findByPath("HUD/NextLevel");
        return panel && panel->shown();
    }
};

struct ReplayFigures {
    std::vector<double> frameSeconds;
    long maxAllocs = 0, allocFrames = 0, allocs = 0, steadyFrames = 0;
    double engineSeconds = 0, rawSeconds = 0;
    uint64_t steps = 0;
};

void playOnce(const std::filesystem::path& data, int index, const char* replay, int continues, ReplayFigures& f) {
    OpenLevel level(data, index, continues);
    bs::Engine& e = *level.engine;
    app::Script script = app::Script::parse(std::string(FIXTURES_DIR "/replays/") + replay);
    for (int frame = 1; frame <= kMaxFrames && !level.finished(); ++frame) {
        const uint64_t steps0 = e.physics().stepCount();
        const long a0 = bench::allocations();
        const auto t0 = Clock::now();
        app::runScriptFrame(e, &script, frame, kFrame);
        const double dt = seconds(Clock::now() - t0);
        const long allocs = bench::allocations() - a0;
        f.frameSeconds.push_back(dt);
        f.engineSeconds += dt;
        const uint64_t stepped = e.physics().stepCount() - steps0;
        f.steps += stepped;
        for (uint64_t s = 0; s < stepped; ++s)
            f.rawSeconds += bench::rawStepSeconds(bs::PhysicsAccess::world(e.physics()));
        if (frame > kWarmupFrames) {
            ++f.steadyFrames;
            f.allocs += allocs;
            f.allocFrames += allocs > 0;
            f.maxAllocs = std::max(f.maxAllocs, allocs);
        }
    }
}

void Replay(benchmark::State& state, int index, const char* replay, int continues) {
    testing_support::TempDir data;
    ReplayFigures first, f;
    playOnce(data.path, index, replay, continues, first);
    for (auto _ : state) {
        const double before = f.engineSeconds;
        playOnce(data.path, index, replay, continues, f);
        state.SetIterationTime(f.engineSeconds - before);
    }
    state.counters["first_play_allocs_max_frame"] = double(first.maxAllocs);
    state.counters["first_play_alloc_frames"] = double(first.allocFrames);
    const double us = 1e6;
    state.counters["frames"] = double(f.frameSeconds.size()) / double(state.iterations());
    state.counters["frame_med_us"] = percentile(f.frameSeconds, 0.5) * us;
    state.counters["frame_p99_us"] = percentile(f.frameSeconds, 0.99) * us;
    state.counters["frame_max_us"] = percentile(f.frameSeconds, 1.0) * us;
    state.counters["allocs_max_frame"] = double(f.maxAllocs);
    state.counters["alloc_frames"] = double(f.allocFrames) / double(state.iterations());  // a play's, as frames
    state.counters["allocs_per_frame"] = double(f.allocs) / double(std::max(1L, f.steadyFrames));
    state.counters["engine_us_per_step"] = f.engineSeconds / double(std::max<uint64_t>(1, f.steps)) * us;
    state.counters["raw_us_per_step"] = f.rawSeconds / double(std::max<uint64_t>(1, f.steps)) * us;
    state.counters["engine_over_raw"] = f.engineSeconds / std::max(1e-12, f.rawSeconds);
}
BENCHMARK_CAPTURE(Replay, level1, 1, "level1.txt", 0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replay, level2, 2, "level2.txt", 0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replay, level2_continue, 2, "level2_continue.txt", 2)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replay, level3, 3, "level3.txt", 0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Level 1 with a standing column of n blocks under the character.
std::unique_ptr<OpenLevel> levelWithColumn(const std::filesystem::path& data, int n) {
    auto level = std::make_unique<OpenLevel>(data, 1, 0);
    bs::Engine& e = *level->engine;
    // Blocks that stand still, so the column stays a column for the whole run.
    e.templateNamed("PersonnageClone").require<PersonnageClonescrp>().vitesse = 0;
    for (int i = 0; i < 2; ++i) e.frame(kFrame);
    Personnagescrp& p = *Personnagescrp::instance;
    for (int i = 0; i < n; ++i) p.createsquare();
    for (int i = 0; i < 120; ++i) e.frame(kFrame);
    return level;
}

// One step a frame on the engine's side; the raw side steps a copy of the
// world as it stood, each step timed after a warming one.
void Column(benchmark::State& state) {
    testing_support::TempDir data;
    auto level = levelWithColumn(data.path, int(state.range(0)));
    bs::Engine& e = *level->engine;
    double engine = 0, raw = 0;
    long allocs = 0;
    for (auto _ : state) {
        const long a0 = bench::allocations();
        const auto t0 = Clock::now();
        e.frame(bs::Time::fixedDelta);
        const double dt = seconds(Clock::now() - t0);
        allocs += bench::allocations() - a0;
        engine += dt;
        state.SetIterationTime(dt);
        raw += bench::rawStepSeconds(bs::PhysicsAccess::world(e.physics()));
    }
    const double n = double(state.iterations());
    state.counters["bodies"] = double(bs::PhysicsAccess::world(e.physics()).GetBodyCount());
    state.counters["engine_us_per_step"] = engine / n * 1e6;
    state.counters["raw_us_per_step"] = raw / n * 1e6;
    state.counters["engine_over_raw"] = engine / std::max(1e-12, raw);
    state.counters["allocs_per_frame"] = double(allocs) / n;
}
BENCHMARK(Column)->Arg(20)->Arg(50)->Arg(200)->Arg(500)->UseManualTime()->Iterations(300)->Unit(
    benchmark::kMicrosecond);

}  // namespace
