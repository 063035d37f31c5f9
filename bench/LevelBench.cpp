// The game's own levels, played as a player plays them: each replay of
// tests/fixtures/replays from the start button to the next-level panel, in
// the engine exactly as the headless game runs it (scene, behaviours,
// physics, routines; a preference file on disk; no drawing). Per frame: time
// (median, p99, max) and heap allocations (every allocator, most in one frame
// after the level's first second). The first play is a first-time player's
// (its keys are new to the store) and is counted apart; the figures are the
// later plays', a returning player's, on the same store. Beside it, per
// physics step: the engine's frames over their steps against the engine's own
// b2World::Step in place (Box2D's profile of the step the engine ran, on the
// same world at the same moment), and, as a second figure from a play of its
// own, raw Box2D stepping a fresh copy of the world at every step (a fresh
// world steps faster than an aged one, and building it between frames evicts
// the engine's caches: the copy says what Box2D would cost from scratch, not
// what the engine adds).
//
// Then the cost curve: level 1 with a standing column of 20, 50, 200, 500 and
// 1000 blocks, one engine frame of one step against its own step in place
// (checked: one step a frame, every object where its body is), and beside it
// the copy's step and how far the copy's bodies end from the engine's after
// one step from the same state.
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
#include "physics/Body.h"
#include "physics/Physics.h"
#include "physics/PhysicsAccess.h"
#include "player/CloneBlock.h"
#include "player/PlayerCharacter.h"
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
    double engineSeconds = 0, inPlaceSeconds = 0, copySeconds = 0;
    uint64_t steps = 0, inPlaceSteps = 0;
};

// With withCopy, each step also steps a fresh copy of the world (between
// frames, outside the frame's timing); that play's frame times are not used,
// as building the copy evicts the engine's caches.
void playOnce(const std::filesystem::path& data, int index, const char* replay, int continues, ReplayFigures& f,
              bool withCopy = false) {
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
        // A frame of 1/60 s runs at most one step of 0.02 s: the profile holds it.
        if (stepped == 1) {
            f.inPlaceSeconds += bench::inPlaceStepSeconds(bs::PhysicsAccess::world(e.physics()));
            ++f.inPlaceSteps;
        }
        if (withCopy)
            for (uint64_t s = 0; s < stepped; ++s)
                f.copySeconds += bench::rawStepSeconds(bs::PhysicsAccess::world(e.physics()));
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
    ReplayFigures copied;
    playOnce(data.path, index, replay, continues, copied, true);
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
    state.counters["in_place_us_per_step"] = f.inPlaceSeconds / double(std::max<uint64_t>(1, f.inPlaceSteps)) * us;
    state.counters["engine_over_in_place"] = f.engineSeconds / std::max(1e-12, f.inPlaceSeconds) *
                                             double(f.inPlaceSteps) / double(std::max<uint64_t>(1, f.steps));
    state.counters["copy_us_per_step"] = copied.copySeconds / double(std::max<uint64_t>(1, copied.steps)) * us;
    const double copyPerStep = copied.copySeconds / double(std::max<uint64_t>(1, copied.steps));
    state.counters["engine_over_copy"] =
        f.engineSeconds / double(std::max<uint64_t>(1, f.steps)) / std::max(1e-12, copyPerStep);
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
    e.templateNamed("PersonnageClone").require<CloneBlock>().vitesse = 0;
    for (int i = 0; i < 2; ++i) e.frame(kFrame);
    PlayerCharacter& p = PlayerCharacter::current();
    for (int i = 0; i < n; ++i) p.stackBlock();
    for (int i = 0; i < 120; ++i) e.frame(kFrame);
    return level;
}

// The largest distance between a body's object, as the engine's frame left
// it, and the body Box2D stepped: the engine's side shows what Box2D computed.
double objectBodyGap(b2World& w) {
    double gap = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto* body = reinterpret_cast<const bs::Body*>(b->GetUserData().pointer);
        if (!body || b->GetType() == b2_staticBody) continue;
        const bs::Vec3 p = body->gameObject().position();
        gap = std::max(gap, double(b2Distance(b2Vec2(p.x, p.y), b->GetPosition())));
    }
    return gap;
}

// The engine's frames of one step each against the same steps in place,
// timed back to back; then, apart, the copy's steps of the world as it stood
// (building a copy between timed frames would evict the engine's caches).
// Every timed frame must have run exactly one step, and every body's object
// must sit where Box2D put it: otherwise the two sides did not compute the
// same thing and the run fails.
void Column(benchmark::State& state) {
    testing_support::TempDir data;
    auto level = levelWithColumn(data.path, int(state.range(0)));
    bs::Engine& e = *level->engine;
    b2World& world = bs::PhysicsAccess::world(e.physics());
    double engine = 0, inPlace = 0, objectGap = 0;
    long allocs = 0;
    for (auto _ : state) {
        const uint64_t steps0 = e.physics().stepCount();
        const long a0 = bench::allocations();
        const auto t0 = Clock::now();
        e.frame(bs::Time::fixedDelta);
        const double dt = seconds(Clock::now() - t0);
        allocs += bench::allocations() - a0;
        engine += dt;
        inPlace += bench::inPlaceStepSeconds(world);
        state.SetIterationTime(dt);
        if (e.physics().stepCount() - steps0 != 1) {
            state.SkipWithError("a frame ran other than one physics step");
            return;
        }
        objectGap = std::max(objectGap, objectBodyGap(world));
    }
    // A body on a child object comes back through its parent's transform: a float's rounding, no more.
    constexpr double kSameSpot = 1e-5;
    if (objectGap > kSameSpot) state.SkipWithError("an object is not where its body is after the frame");
    // The copy: a fresh world from the same state, stepped once beside the engine's frame.
    constexpr int kCopies = 30;
    double copy = 0, gap = 0;
    for (int i = 0; i < kCopies; ++i) {
        copy += bench::rawStepSeconds(world);
        auto fresh = bench::cloneWorld(world);
        bench::rawStep(*fresh);
        e.frame(bs::Time::fixedDelta);
        gap = std::max(gap, bench::largestPositionGap(world, *fresh));
    }
    const double n = double(state.iterations());
    state.counters["bodies"] = double(world.GetBodyCount());
    state.counters["contacts"] = double(world.GetContactCount());
    state.counters["engine_us_per_step"] = engine / n * 1e6;
    state.counters["in_place_us_per_step"] = inPlace / n * 1e6;
    state.counters["engine_over_in_place"] = engine / std::max(1e-12, inPlace);
    state.counters["object_body_gap"] = objectGap;
    state.counters["copy_us_per_step"] = copy / kCopies * 1e6;
    state.counters["engine_over_copy"] = engine / n / std::max(1e-12, copy / kCopies);
    state.counters["copy_position_gap"] = gap;
    state.counters["allocs_per_frame"] = double(allocs) / n;
}
// Five runs, each on a level built afresh: at 20 blocks one run is a few
// milliseconds of timed work, so its ratio moves by a hundredth; the report
// takes their median.
BENCHMARK(Column)
    ->Arg(20)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(300)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
