// Frame pacing without vsync: intervals between frames whose work takes 2 to
// 13 ms (a busy loop standing in for a frame), paced by FramePacer against
// the performance counter (its margin following the wake-ups, and held at
// 1 ms as it was before), beside the whole-millisecond SDL_Delay of what is
// left, measured the same way in the same run, with the CPU time each frame's
// wait took (the counter watched, not slept). The goal: p99 interval at most
// 17.2 ms when the work fits in the frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "device/FramePacer.h"

namespace {
constexpr int kFrames = 240;
constexpr double kPeriod = 1.0 / 60;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double nowSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void work(double seconds) {
    const double until = nowSeconds() + seconds;
    while (nowSeconds() < until) {
    }
}

// 2 to 13 ms, the same sequence on both sides.
double workFor(int frame) { return 0.002 + 0.011 * double((frame * 7919) % 101) / 100.0; }

struct Intervals {
    std::vector<double> ms;
    int lateWhenWorkFit = 0;    // over 17.2 ms though the frame's work, as measured, left room
    double waitCpuSeconds = 0;  // on the core inside the waits, all frames
    double percentile(double p) {
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, size_t(std::lround(p * double(ms.size() - 1))))];
    }
    double over(double limitMs) const {
        return double(std::count_if(ms.begin(), ms.end(), [&](double v) { return v > limitMs; }));
    }
};

template <class Pace>
Intervals run(Pace pace) {
    Intervals out;
    double last = nowSeconds();
    for (int f = 0; f < kFrames; ++f) {
        work(workFor(f));
        // The machine may take the core away during the work too; such a frame says nothing of pacing.
        const bool fit = nowSeconds() - last < kPeriod - 0.002;
        const double cpu = threadCpuSeconds();
        pace();
        out.waitCpuSeconds += threadCpuSeconds() - cpu;
        const double t = nowSeconds();
        out.ms.push_back((t - last) * 1e3);
        out.lateWhenWorkFit += fit && (t - last) * 1e3 > 17.2;
        last = t;
    }
    return out;
}

void report(benchmark::State& state, Intervals& i) {
    state.counters["interval_med_ms"] = i.percentile(0.5);
    state.counters["interval_p99_ms"] = i.percentile(0.99);
    state.counters["interval_max_ms"] = i.percentile(1.0);
    state.counters["over_17.2ms"] = i.over(17.2);
    state.counters["over_17.2ms_work_fit"] = i.lateWhenWorkFit;
    state.counters["wait_cpu_ms_per_frame"] = i.waitCpuSeconds * 1e3 / double(kFrames);
}

void PacedByCounter(benchmark::State& state) {
    Intervals i;
    for (auto _ : state) {
        bs::FramePacer pacer(kPeriod);
        i = run([&] { pacer.waitForNextFrame(); });
    }
    report(state, i);
}
BENCHMARK(PacedByCounter)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pacer as it was: always 1 ms short of the deadline, then the counter.
void PacedByCounterFixedMargin(benchmark::State& state) {
    Intervals i;
    for (auto _ : state) {
        bs::FramePacer pacer(kPeriod);
        pacer.setMarginRange(0.001, 0.001);
        i = run([&] { pacer.waitForNextFrame(); });
    }
    report(state, i);
}
BENCHMARK(PacedByCounterFixedMargin)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the window did before: sleep the whole milliseconds left since the last frame.
void PacedByWholeMilliseconds(benchmark::State& state) {
    Intervals i;
    for (auto _ : state) {
        double mark = nowSeconds();
        i = run([&] {
            const double left = kPeriod - (nowSeconds() - mark);
            if (left > 0.001) SDL_Delay(Uint32(left * 1000));
            mark = nowSeconds();
        });
    }
    report(state, i);
}
BENCHMARK(PacedByWholeMilliseconds)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
