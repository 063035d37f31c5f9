// One frame of the engine with 1,000 behaviours that do nothing, and how many
// heap allocations a steady-state frame makes (the goal is none).
// The preference store's benchmarks are in PrefStoreBench.cpp.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "boot/Boot.h"
#include "core/Describe.h"
#include "core/Engine.h"
#include "store/PrefStore.h"

namespace {
class Idle : public bs::Behaviour {
public:
    BS_TYPE()
    void onFrame() override {}
    void onFixedStep() override {}
};
const bs::TypeInfo& Idle::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Idle>("Idle");
    return t;
}

// A behaviour that waits in a routine, so the routine step has work too.
class Waiter : public bs::Behaviour {
public:
    BS_TYPE()
    void onStart() override { startRoutine(loop()); }
    bs::Routine loop() {
        for (;;) co_await bs::waitSeconds(0.1f);
    }
};
const bs::TypeInfo& Waiter::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Waiter>("Waiter");
    return t;
}

void FrameWithIdleBehaviours(benchmark::State& state) {
    auto made = bs::createEngine(bs::EngineConfig{}, bs::PrefStore::inMemory());
    bs::Engine& e = *made;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        bs::GameObject& o = e.createObject("o" + std::to_string(i));
        o.add<Idle>();
        if (i % 10 == 0) o.add<Waiter>();
    }
    for (int i = 0; i < 10; ++i) e.frame(1.0 / 60);  // past every on-start
    const long before = bench::allocations();
    long frames = 0;
    for (auto _ : state) {
        e.frame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(frames);
    state.counters["behaviours"] = n * 1.1;
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
