#include <filesystem>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "store/PrefStore.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// A store file in a folder of its own, removed when the benchmark ends.
struct TempStore {
    TempStore() {
        std::string warning;
        store = bs::PrefStore::open(dir.path / "prefs.db", &warning);
    }
    testing_support::TempDir dir;  // outlives the store: members go in reverse
    std::unique_ptr<bs::PrefStore> store;
};

void fill(bs::PrefStore& s) {
    for (int n = 0; n < 36; ++n) s.setInt("AP" + std::to_string(n), 1);
    for (int n = 0; n < 20; ++n) s.setInt("APP" + std::to_string(n), 1);
    for (int n = 0; n < 21; ++n) s.setInt("AF" + std::to_string(n), 1);
    s.setInt("Jetons", 1234);
    s.setFloat("Positiondux", 12.5f);
    s.setString("detector", "vorn42");
}

// One write and its frame's commit: what a tap (the "detector" key) costs.
void BM_SetInt(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    int32_t v = 0;
    t.store->setInt("Jetons", ++v);
    t.store->commit();
    const long before = bench::allocations();
    for (auto _ : state) {
        t.store->setInt("Jetons", ++v);
        t.store->commit();
    }
    state.counters["allocs_per_write"] = double(bench::allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_SetString(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    const std::string names[] = {"vorn1041", "vorn1042"};
    size_t n = 0;
    t.store->setString("detector", names[++n & 1]);
    t.store->commit();
    const long before = bench::allocations();
    for (auto _ : state) {
        t.store->setString("detector", names[++n & 1]);
        t.store->commit();
    }
    state.counters["allocs_per_write"] = double(bench::allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_SetString);

// The keys of one player action (a level end writes 8, a purchase 2), in one
// frame's commit, against the same writes committed one by one (the store
// before commits were per frame): the baseline of the same run.
const char* const kActionKeys[] = {"currentscene0", "Score",    "BestScore",  "Jetons",
                                   "Rate",          "Rewarded", "RewardOwed", "AP1"};

void BM_FrameCommit(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    const int keys = int(state.range(0));
    int32_t v = 0;
    const long before = bench::allocations();
    for (auto _ : state) {
        ++v;
        for (int k = 0; k < keys; ++k) t.store->setInt(kActionKeys[k], v);
        t.store->commit();
    }
    state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(2)->Arg(8);

void BM_CommitEachWrite(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    const int keys = int(state.range(0));
    int32_t v = 0;
    for (auto _ : state) {
        ++v;
        for (int k = 0; k < keys; ++k) {
            t.store->setInt(kActionKeys[k], v);
            t.store->commit();
        }
    }
}
BENCHMARK(BM_CommitEachWrite)->Arg(1)->Arg(2)->Arg(8);

// A frame that wrote nothing: no SQL at all.
void BM_IdleFrameCommit(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    t.store->commit();
    const long before = bench::allocations();
    for (auto _ : state) t.store->commit();
    state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_IdleFrameCommit);

void BM_GetInt(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    for (auto _ : state) benchmark::DoNotOptimize(t.store->getInt("Jetons"));
}
BENCHMARK(BM_GetInt);

void BM_GetIntMissing(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    for (auto _ : state) benchmark::DoNotOptimize(t.store->getInt("Rewarded"));
}
BENCHMARK(BM_GetIntMissing);

void BM_GetString(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    for (auto _ : state) benchmark::DoNotOptimize(t.store->getString("detector").size());
}
BENCHMARK(BM_GetString);

// Scene start cost: open with the integrity check and load every key.
void BM_Open(benchmark::State& state) {
    TempStore t;
    fill(*t.store);
    const fs::path file = t.store->file();
    t.store.reset();
    std::string warning;
    for (auto _ : state) benchmark::DoNotOptimize(bs::PrefStore::open(file, &warning));
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace
