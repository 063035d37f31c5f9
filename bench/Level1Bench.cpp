// One frame of level 1 (frame hooks, physics, routines; no rendering) with a
// column of 20 and of 200 clone blocks, beside the raw Box2D step of the same
// world, in the same run.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "app/GameTypes.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "physics/Physics.h"
#include "scene/Scenes.h"
#include "player/PersonnageClonescrp.h"
#include "player/Personnagescrp.h"

namespace {
// Level 1 with a standing column of n blocks under the character.
std::unique_ptr<bs::Engine> levelWithColumn(int n) {
    bs::EngineConfig cfg;
    cfg.assets = ASSETS_DIR;
    auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
    app::registerGameTypes(e->registry());
    e->scenes().readBuildList();
    e->scenes().loadNow(1);
    // Blocks that stand still, so the column stays a column for the whole run.
    e->templateNamed("PersonnageClone").require<PersonnageClonescrp>().vitesse = 0;
    for (int i = 0; i < 2; ++i) e->frame(1.0 / 60);
    Personnagescrp& p = *Personnagescrp::instance;
    for (int i = 0; i < n; ++i) p.createsquare();
    for (int i = 0; i < 120; ++i) e->frame(1.0 / 60);
    return e;
}

void Level1Frame(benchmark::State& state) {
    auto e = levelWithColumn(int(state.range(0)));
    const uint64_t steps0 = e->physics().stepCount();
    for (auto _ : state) e->frame(1.0 / 60);
    const double steps = double(e->physics().stepCount() - steps0);
    state.counters["physics_steps_per_frame"] = steps / double(state.iterations());
    state.counters["bodies"] = double(e->physics().world().GetBodyCount());
}
BENCHMARK(Level1Frame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void Level1RawBox2DStep(benchmark::State& state) {
    auto e = levelWithColumn(int(state.range(0)));
    b2World& world = e->physics().world();
    for (auto _ : state) world.Step(bs::Time::fixedDelta, 8, 3);
    state.counters["bodies"] = double(world.GetBodyCount());
}
BENCHMARK(Level1RawBox2DStep)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);
}  // namespace
