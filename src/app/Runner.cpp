#include "app/Runner.h"

#include <cstdio>

#include "app/ClickSound.h"
#include "app/Dump.h"
#include "app/GameTypes.h"
#include "app/Recorder.h"
#include "app/Screenshot.h"
#include "app/Script.h"
#include "app/Seed.h"
#include "app/Window.h"
#include "app/WindowLoop.h"
#include "autoplay/Bot.h"
#include "base/Printable.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "device/DataFolder.h"
#include "scene/Scenes.h"
#include "state/Prefs.h"
#include "store/PrefStore.h"

#ifndef BLOCKSTEP_ASSETS_DIR
#define BLOCKSTEP_ASSETS_DIR "assets"
#endif

namespace app {

namespace {
void applySettings(bs::PrefStore& store, const std::vector<PrefSetting>& sets) {
    for (const PrefSetting& s : sets) {
        switch (s.type) {
            case PrefSetting::Type::Int:
                store.setInt(s.key, s.i);
                break;
            case PrefSetting::Type::Float:
                store.setFloat(s.key, s.f);
                break;
            case PrefSetting::Type::String:
                store.setString(s.key, s.s);
                break;
        }
    }
}

// --autoplay and --record, made for the run.
struct BotAndRecorder {
    std::unique_ptr<autoplay::Bot> bot;
    std::unique_ptr<Recorder> recorder;
    BotAndRecorder(const Options& o, uint64_t seed) {
        if (o.autoplay) {
            autoplay::Bot::Options b;
            b.rules.fps = o.fps;
            bot = std::make_unique<autoplay::Bot>(b);
        }
        if (!o.record) return;
        // Recording over the script being played would lose the script.
        std::error_code ec;
        // This check has to come before the Recorder is made, since opening it empties the file.
        // With ec passed, a record file that does not exist yet gives false here and no exception.
        if (o.script && std::filesystem::equivalent(*o.record, *o.script, ec))
            throw bs::DataError("option --record: " + o.record->string() + " is the --script being played");
        recorder = std::make_unique<Recorder>(*o.record, seed);
    }
};

void snapshots(bs::Engine& e, const Script* script, int frame) {
    if (!script) return;
    for (const ScriptEvent* ev : script->snapshotsAfter(frame)) {
        if (ev->kind == ScriptEvent::Kind::Dump)
            writeDump(e, ev->text);
        else
            saveScreenshot(e, ev->text);
    }
}

// The events behind the dump grow with every sound: keep them only when a
// dump will show them.
bool wantsDump(const Options& o, const Script* script) {
    if (o.dump) return true;
    if (script)
        for (const ScriptEvent& ev : script->events())
            if (ev.kind == ScriptEvent::Kind::Dump) return true;
    return false;
}

// Writes the store could not save are named at exit, never lost in silence;
// a headless run (a test, a replay) that lost any fails.
int reportUnsaved(bs::PrefStore& prefs, bool headless) {
    // A true result means nothing is left to report. Otherwise the keys are listed in quotes, as
    // in "a", "b".
    if (prefs.saveUnsaved()) return 0;
    std::string keys;
    for (const std::string& k : prefs.unsavedKeys()) keys += (keys.empty() ? "\"" : ", \"") + bs::printable(k) + "\"";
    std::fprintf(stderr, "blockstep: progress not saved: %s did not take %s\n",
                 bs::printable(prefs.file().string()).c_str(), keys.c_str());
    return headless ? kExitUnsaved : 0;
}
}  // namespace

int run(const Options& o, const std::function<void(bs::Registry&)>& extraTypes) {
    try {
        std::optional<Script> script;
        if (o.script) script = Script::parse(*o.script);

        const std::filesystem::path dataDir = o.data ? *o.data : bs::defaultDataFolder();
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (ec) throw bs::DataError(dataDir.string() + ": cannot create the data folder (" + ec.message() + ")");
        std::string warning;
        auto prefs = bs::PrefStore::open(dataDir / "prefs.sqlite", &warning);
        if (!warning.empty()) std::fprintf(stderr, "blockstep: %s\n", bs::printable(warning).c_str());
        prefs->setAfterCommit(bs::persistDataFolder);
        // A gift the last run owed when it died is paid before anything reads the balance.
        state::payOwedCoins(*prefs);
        prefs->commit();

        bs::EngineConfig cfg;
        cfg.assets = o.assets ? *o.assets : std::filesystem::path(BLOCKSTEP_ASSETS_DIR);
        cfg.seed = gameSeed(o);
        cfg.screenWidth = o.width;
        cfg.screenHeight = o.height;
        const std::unique_ptr<bs::Engine> made = bs::createEngine(cfg, std::move(prefs));
        bs::Engine& engine = *made;
        engine.events().record = wantsDump(o, script ? &*script : nullptr);
        registerGameTypes(engine.registry());
        installClickSound(engine);
        if (extraTypes) extraTypes(engine.registry());
        engine.scenes().readBuildList();
        if (o.scene >= engine.scenes().count())
            throw bs::DataError("option --scene: there is no scene with build index " + std::to_string(o.scene) +
                                " (the build list has " + std::to_string(engine.scenes().count()) + ")");
        applySettings(engine.prefs(), o.sets);
        engine.prefs().commit();

        FrameInputs in;
        in.script = script ? &*script : nullptr;
        const BotAndRecorder extra(o, cfg.seed);
        in.bot = extra.bot.get();
        in.recorder = extra.recorder.get();
        if (!o.headless) {
            // The window is up and showing before the scene is read and decoded.
            // The index is copied: a browser runs this after main's stack is
            // gone, and builds the scene over the start-up's passes.
            runWindowed(engine, o, in, [&engine, scene = o.scene] {
#ifdef __EMSCRIPTEN__
                engine.scenes().beginLoadInSlices(scene);
#else
                engine.scenes().loadNow(scene);
#endif
            });
        } else {
            engine.scenes().loadNow(o.scene);
            const int frames = o.frames > 0 ? o.frames : 1;
            const double dt = 1.0 / o.fps;
            for (int k = 1; k <= frames; ++k) runFrame(engine, in, k, dt);
        }
        if (extra.recorder) extra.recorder->finish();
        finishRun(engine, o);
        return reportUnsaved(engine.prefs(), o.headless);
    } catch (const bs::DataError& e) {
        reportStop(e.what());
        return 1;
    }
}

void reportStop(const std::string& why) {
    const std::string line = bs::printable(why);
    std::fprintf(stderr, "blockstep: %s\n", line.c_str());
    showStopInPage(line);
}

void finishRun(bs::Engine& e, const Options& o) {
    // The screenshot first: the dump's render counts are of the frame it drew.
    if (o.screenshot) saveScreenshot(e, *o.screenshot);
    if (o.dump) writeDump(e, *o.dump);
}

// The order matters: script input and then the bot act before the engine's frame, so that frame
// can respond to them, while the recorder and the snapshots see its outcome under the same number.
// Each pointer in the inputs may be null, and its step is then skipped.
void runFrame(bs::Engine& e, const FrameInputs& in, int frame, double dt) {
    if (in.script) in.script->applyInput(frame, e);
    if (in.bot) in.bot->beforeFrame(e, frame);
    e.frame(dt);
    if (in.recorder) in.recorder->afterFrame(e, frame);
    snapshots(e, in.script, frame);
}

// Runs a frame with no bot or recorder; with a null script, as in the windowed benchmark, only the
// engine's frame is left.
void runScriptFrame(bs::Engine& e, Script* script, int frame, double dt) { runFrame(e, {.script = script}, frame, dt); }

}  // namespace app
