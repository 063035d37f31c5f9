// The autoplay bot's decision beside the frame it decides for: each level of
// the game played to its next-level panel, the bot's input step and the
// engine's frame timed apart, in the same run. Then levelcheck --play over
// every level, tightness probes and replay check included, on one core.
#include <benchmark/benchmark.h>

#include <chrono>

#include "PlayCheck.h"
#include "app/GameTypes.h"
#include "autoplay/Bot.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "scene/Scenes.h"
#include "state/Tags.h"

namespace {
using Clock = std::chrono::steady_clock;

bool panelShown(const bs::Engine& e) {
    const bs::GameObject* hud = e.findWithTag(tags::CanavasM());
    const Hud* cm = hud ? hud->get<Hud>() : nullptr;
    return cm && cm->NextLevel.get() && cm->NextLevel->shown();
}

void AutoplayDecision(benchmark::State& state) {
    // Each interval also holds one reading of the clock: measured on its own
    // and taken off both.
    double botSeconds = 0, frameSeconds = 0, clockSeconds = 0, frames = 0;
    for (auto _ : state) {
        bs::EngineConfig cfg;
        cfg.assets = ASSETS_DIR;
        auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
        app::registerGameTypes(e->registry());
        e->scenes().readBuildList();
        e->scenes().loadNow(int(state.range(0)));
        autoplay::Bot::Options o;
        o.leaveLevels = false;
        autoplay::Bot bot(o);
        for (int k = 1; k <= 60 * 90 && !panelShown(*e); ++k) {
            const auto t0 = Clock::now();
            bot.beforeFrame(*e, k);
            const auto t1 = Clock::now();
            e->frame(1.0 / 60);
            const auto t2 = Clock::now();
            const auto t3 = Clock::now();
            botSeconds += std::chrono::duration<double>(t1 - t0).count();
            frameSeconds += std::chrono::duration<double>(t2 - t1).count();
            clockSeconds += std::chrono::duration<double>(t3 - t2).count();
            ++frames;
        }
    }
    botSeconds -= clockSeconds;
    frameSeconds -= clockSeconds;
    state.counters["clock_us"] = 1e6 * clockSeconds / frames;
    state.counters["bot_us_per_frame"] = 1e6 * botSeconds / frames;
    state.counters["frame_us_per_frame"] = 1e6 * frameSeconds / frames;
    state.counters["bot_percent_of_frame"] = 100 * botSeconds / frameSeconds;
    state.counters["bot_percent_of_60fps"] = 100 * (botSeconds / frames) * 60;
}
BENCHMARK(AutoplayDecision)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void LevelcheckPlayAll(benchmark::State& state) {
    levelcheck::PlaySettings s;
    s.assets = ASSETS_DIR;
    size_t levels = 0, finished = 0;
    for (auto _ : state) {
        const auto plays = levelcheck::playAll(s);
        levels = plays.size();
        finished = 0;
        for (const auto& p : plays) finished += p.failure.empty() && p.replays;
    }
    state.counters["levels"] = double(levels);
    state.counters["finished"] = double(finished);
}
BENCHMARK(LevelcheckPlayAll)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace
