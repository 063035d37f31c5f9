// One frame drawn by the software renderer at 1920x1080 (the screenshot
// path) with 300 sprites, 30 labels and two particle systems; the same for
// each of the game's levels mid-run, backdrop and all, against that synthetic
// frame measured in the same run; and the CPU time of a windowed frame apart
// from drawing: events, the engine's frame with its particles, trail and
// animators; and a HUD whose texts change every frame against the same HUD
// unchanged. Each counts the heap allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "AllocationCounter.h"
#include "app/GameTypes.h"
#include "app/Script.h"
#include "app/Window.h"
#include "autoplay/Bot.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "core/EngineAccess.h"
#include "device/GameWindow.h"
#include "render/Animator.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "scene/Scenes.h"
#include "store/PrefStore.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiRect.h"

namespace {
std::unique_ptr<bs::Engine> busyScene() {
    bs::EngineConfig cfg;
    cfg.assets = ASSETS_DIR;
    auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
    bs::GameObject& cam = e->createObject("Main Camera");
    cam.setPosition({0, 0, -10});
    cam.add<bs::Camera>();
    // 300 sprites over the view: characters, blocks, platforms, a few of them turned.
    for (int i = 0; i < 300; ++i) {
        bs::GameObject& o = e->createObject(std::string("s") + std::to_string(i));
        const int row = i / 30;
        o.setPosition({-8.5f + float(i % 30) * 0.6f, -4.5f + float(row) * 0.95f, float(i % 3)});
        if (i % 7 == 0) o.setRotation(float(i));
        auto& s = o.add<bs::SpriteRenderer>();
        s.sprite = std::to_string(i % 3 == 0 ? 100 + i % 36 : i % 3 == 1 ? 200 + i % 36 : 500 + i % 20);
        s.size = {0.5f, 0.5f};
        s.color = {1, 1, 1, i % 5 == 0 ? 0.5f : 1.f};
    }
    for (int k = 0; k < 2; ++k) {
        bs::GameObject& o = bs::EngineAccess::newObject(*e, k ? "Burst" : "Sparks", nullptr);
        o.setPosition({k ? 3.f : -3.f, 0, -1});
        auto& ps = o.add<bs::ParticleSystem>();
        ps.sprite = k ? "star" : "particle";
        ps.rateOverTime = 100;
        ps.maxParticles = 150;
        ps.startLifetime = {1, 1.5f};
        ps.startSize = {0.2f, 0.4f};
        bs::EngineAccess::attachTree(*e, o);
    }
    bs::GameObject& runner = e->createObject("Runner");
    runner.add<bs::Trail>();
    auto& anim = runner.add<bs::Animator>();
    bs::AnimationClip loop;
    loop.name = "Loop";
    loop.loop = true;
    loop.position = {{0, 0, 0}, {1, 4, 1}, {2, 0, 0}};
    anim.clips.push_back(loop);
    anim.defaultClip = "Loop";
    // 30 labels in a canvas, over panels.
    bs::GameObject& canvas = e->createObject("Canvas");
    canvas.add<bs::Canvas>();
    for (int i = 0; i < 30; ++i) {
        bs::GameObject& o = e->createObject(std::string("l") + std::to_string(i), &canvas);
        auto& r = o.add<bs::UiRect>();
        const int row = i / 5;
        r.anchorMin = r.anchorMax = {0.1f + float(i % 5) * 0.2f, 0.1f + float(row) * 0.15f};
        r.size = {340, 120};
        auto& img = o.add<bs::Image>();
        img.sprite = i % 2 ? "button_green" : "panel";
        img.border = {40, 40};
        auto& l = o.add<bs::Label>();
        l.text = std::string("Label ") + std::to_string(i * 37);
        l.fontSize = 40;
    }
    return e;
}

void RenderedFrameSoftware1080p(benchmark::State& state) {
    auto e = busyScene();
    for (int i = 0; i < 60; ++i) e->frame(1.0 / 60);  // particles up to their steady count
    bs::SoftwareFrame f(1920, 1080);
    f.render(*e);  // textures and text made once
    long allocs = 0;
    for (auto _ : state) {
        const long before = bench::allocations();
        f.render(*e);
        allocs += bench::allocations() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocs) / double(state.iterations()));
}
BENCHMARK(RenderedFrameSoftware1080p)->Unit(benchmark::kMillisecond);

// The median of n software frames of the engine's scene, after a few that
// make textures and text and fill the memory SDL draws through.
double medianFrameMs(bs::Engine& e, int n, long* allocs) {
    bs::SoftwareFrame f(1920, 1080);
    for (int i = 0; i < 3; ++i) f.render(e);
    std::vector<double> ms;
    ms.reserve(size_t(n));  // the timing's own list is not the frame's
    const long before = bench::allocations();
    for (int i = 0; i < n; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f.render(e);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (allocs) *allocs = bench::allocations() - before;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// A level at frame 600 (the camera well into the course, the backdrop
// stretched across the view), drawn at 1920x1080: played by its replay where
// tests/fixtures/replays has one, by the autoplay bot otherwise.
std::unique_ptr<bs::Engine> levelMidRun(int index) {
    bs::EngineConfig cfg;
    cfg.assets = ASSETS_DIR;
    auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
    app::registerGameTypes(e->registry());
    e->setScreenSize(1920, 1080);
    e->scenes().readBuildList();
    e->scenes().loadNow(index);
    const std::filesystem::path replay = std::string(FIXTURES_DIR "/replays/level") + std::to_string(index) + ".txt";
    std::optional<app::Script> script;
    std::unique_ptr<autoplay::Bot> bot;
    if (std::filesystem::exists(replay)) {
        script = app::Script::parse(replay);
    } else {
        autoplay::Bot::Options o;
        o.leaveLevels = false;
        bot = std::make_unique<autoplay::Bot>(o);
    }
    const app::FrameInputs in{.script = script ? &*script : nullptr, .bot = bot.get()};
    for (int frame = 1; frame <= 600; ++frame) app::runFrame(*e, in, frame, 1.0 / 60);
    return e;
}

void LevelFrameSoftware1080p(benchmark::State& state) {
    constexpr int kFrames = 30;
    double synthetic = 0;
    {
        auto e = busyScene();
        for (int i = 0; i < 60; ++i) e->frame(1.0 / 60);
        synthetic = medianFrameMs(*e, kFrames, nullptr);
    }
    auto e = levelMidRun(int(state.range(0)));
    double level = 0;
    long allocs = 0;
    for (auto _ : state) level = medianFrameMs(*e, kFrames, &allocs);
    const bs::DrawStats& d = e->drawStats();
    state.counters["level_ms"] = level;
    state.counters["synthetic_ms"] = synthetic;
    state.counters["level_over_synthetic"] = level / synthetic;
    state.counters["allocs/frame"] = double(allocs) / kFrames;
    state.counters["draw_calls"] = d.drawCalls;
    state.counters["sdl_draws"] = d.sdlDraws;
    state.counters["texture_switches"] = d.textureSwitches;
    state.counters["screens_blended"] = d.screensBlended;
}
BENCHMARK(LevelFrameSoftware1080p)->DenseRange(1, 12)->Iterations(1)->Unit(benchmark::kMillisecond);

// A HUD whose texts change every frame (a score counting, a countdown, a
// coin balance that shrinks to fit) against the same HUD with its texts
// left alone, in one run: what a text change costs the software frame, and
// that it allocates nothing.
std::unique_ptr<bs::Engine> hudScene(std::vector<bs::Label*>& labels) {
    bs::EngineConfig cfg;
    cfg.assets = ASSETS_DIR;
    auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
    bs::GameObject& cam = e->createObject("Main Camera");
    cam.add<bs::Camera>();
    bs::GameObject& canvas = e->createObject("Canvas");
    canvas.add<bs::Canvas>();
    for (int i = 0; i < 12; ++i) {
        bs::GameObject& o = e->createObject(std::string("hud") + std::to_string(i), &canvas);
        auto& r = o.add<bs::UiRect>();
        const int row = i / 4;
        r.anchorMin = r.anchorMax = {0.15f + float(i % 4) * 0.23f, 0.2f + float(row) * 0.3f};
        r.size = {380, 110};
        auto& l = o.add<bs::Label>();
        l.fontSize = 56;
        l.bold = i % 2 == 0;
        l.outline = i % 3 == 0 ? 3.f : 0.f;
        l.fit = i % 4 == 3;
        l.text = "0";
        labels.push_back(&l);
    }
    return e;
}

void LabelsChangingEveryFrame(benchmark::State& state) {
    constexpr int kFrames = 120;
    std::vector<bs::Label*> labels;
    auto e = hudScene(labels);
    e->setScreenSize(1920, 1080);
    bs::SoftwareFrame f(1920, 1080);
    int counter = 0;
    // Every digit drawn once in each label's face before timing.
    auto setTexts = [&](int n) {
        for (size_t i = 0; i < labels.size(); ++i) {
            char text[32];
            std::snprintf(text, sizeof text, i % 3 == 1 ? "%d:%02d" : "%d", (n + int(i) * 7919) % 100000, n % 60);
            labels[i]->text = text;
        }
    };
    for (int i = 0; i < 100; ++i) {
        setTexts(i * 1111);
        f.render(*e);
    }
    auto median = [&](bool changing, long* allocs) {
        std::vector<double> ms;
        ms.reserve(kFrames);
        long counted = 0;
        for (int i = 0; i < kFrames; ++i) {
            if (changing) setTexts(++counter);
            const long before = bench::allocations();
            const auto t0 = std::chrono::steady_clock::now();
            f.render(*e);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            counted += bench::allocations() - before;
        }
        *allocs = counted;
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    };
    // The same texts in a dark colour: what SDL's software renderer pays to
    // modulate glyphs (a white label's copies take the plain blended blit).
    auto colouredMedian = [&](long* allocs) {
        for (bs::Label* l : labels) l->color = {0.24f, 0.16f, 0.33f, 1};
        const double ms = median(false, allocs);
        for (bs::Label* l : labels) l->color = {1, 1, 1, 1};
        return ms;
    };
    double still = 0, changing = 0, coloured = 0;
    long stillAllocs = 0, changingAllocs = 0, colouredAllocs = 0;
    for (auto _ : state) {
        still = median(false, &stillAllocs);
        changing = median(true, &changingAllocs);
        coloured = colouredMedian(&colouredAllocs);
    }
    state.counters["unchanged_ms"] = still;
    state.counters["changing_ms"] = changing;
    state.counters["changing_over_unchanged"] = changing / still;
    state.counters["coloured_over_unchanged"] = coloured / still;
    state.counters["allocs/frame"] = double(changingAllocs) / kFrames;
    state.counters["draw_calls"] = e->drawStats().drawCalls;
    state.counters["texture_switches"] = e->drawStats().textureSwitches;
}
BENCHMARK(LabelsChangingEveryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void WindowedFrameCpuWithoutDrawing(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto e = busyScene();
    bs::GameWindow window(*e, {1920, 1080, "bench"});
    for (int i = 0; i < 60; ++i) e->frame(1.0 / 60);
    long allocs = 0;
    int frame = 61;
    for (auto _ : state) {
        const long before = bench::allocations();
        window.pumpEvents();
        window.frameDelta();
        app::runScriptFrame(*e, nullptr, frame++, 1.0 / 60);
        allocs += bench::allocations() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocs) / double(state.iterations()));
}
BENCHMARK(WindowedFrameCpuWithoutDrawing)->Unit(benchmark::kMicrosecond);
}  // namespace
