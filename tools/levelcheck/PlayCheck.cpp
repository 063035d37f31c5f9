#include "PlayCheck.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Dump.h"
#include "app/GameTypes.h"
#include "app/Recorder.h"
#include "app/Script.h"
#include "app/Window.h"
#include "base/Errors.h"
#include "boot/Boot.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "level/ScoreGate.h"
#include "scene/LevelLayout.h"
#include "scene/Scenes.h"
#include "state/Onboarding.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"
#include "store/PrefStore.h"

namespace levelcheck {
using autoplay::Box;
using autoplay::Feature;

namespace {

// World x to the column of the level's text map, for messages a designer
// can find in the file.
struct MapColumns {
    bool has = false;
    float originX = 0, cell = 0.5f;
    int column(float x) const { return has ? int(std::floor((x - originX) / cell)) + 1 : int(std::lround(x)); }
};

MapColumns mapColumns(const std::filesystem::path& assets, const std::string& sceneFile) {
    MapColumns m;
    std::ifstream in(assets / sceneFile);
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (!scene.is_object() || !scene.contains("layouts") || !scene["layouts"].is_array() || scene["layouts"].empty())
        return m;
    const nlohmann::json& first = scene["layouts"][0];
    if (!first.contains("file") || !first["file"].is_string()) return m;
    const std::string file = first["file"].get<std::string>();
    const bs::LevelLayout layout = bs::LevelLayout::read(assets / file, file);
    m.has = true;
    m.originX = layout.origin.x;
    m.cell = layout.cell;
    return m;
}

// One headless game in its own engine and in-memory store.
struct Session {
    std::unique_ptr<bs::Engine> e;
    autoplay::Bot bot;
    Session(const PlaySettings& s, int index, autoplay::Shift shift) : bot(botOptions(s)) {
        bs::EngineConfig cfg;
        cfg.assets = s.assets;
        e = bs::createEngine(cfg, bs::PrefStore::inMemory());
        app::registerGameTypes(e->registry());
        // The levels as a player who has had the first-play tips meets them:
        // the coach would hold a run that never stacks at level 1's first wall.
        e->prefs().setInt(state::keys::Onboarding, state::kAllTips);
        e->scenes().readBuildList();
        e->scenes().loadNow(index);
        bot.setShift(shift);
    }
    static autoplay::Bot::Options botOptions(const PlaySettings& s) {
        autoplay::Bot::Options o;
        o.leaveLevels = false;
        o.rules.fps = s.fps;
        return o;
    }
    bool panelShown() const {
        const bs::GameObject* hud = e->findWithTag(tags::CanavasM());
        const Hud* cm = hud ? hud->get<Hud>() : nullptr;
        const bs::GameObject* panel = cm ? cm->NextLevel.get() : nullptr;
        return panel && panel->shown();
    }
};

struct Outcome {
    enum class End { Panel, Passed, Died, Stuck, Fell, Timeout } end = End::Timeout;
    int frames = 0, runStart = 0;
    float startX = 0;
    int deaths = 0, fireModes = 0;
    float failX = 0;
    float continueX = 0;  // where the first death's continue puts the character back
    std::string reason;
};

std::string describe(const Feature& f, const MapColumns& cols) {
    return std::string(autoplay::kindName(f.kind)) + " at column " + std::to_string(cols.column(f.box.x0));
}

void stuckReason(const Session& s, Outcome& out);

// Why the character died: the hazard it touches, or (a run ended for want of
// progress) the wall in front of it.
void deathReason(const Session& s, Outcome& out) {
    const autoplay::Character& ch = s.bot.character();
    out.failX = ch.x;
    out.reason = "the character died";
    const autoplay::Course* c = s.bot.course();
    if (!c) return;
    bool hit = false;
    c->forEachBetween(ch.back() - 0.2f, ch.front() + 0.2f, [&](size_t, const Feature& f, const Box& b) {
        if (autoplay::isHazard(f.kind) && b.y0 < ch.top() + 0.2f && b.y1 > ch.bottom() - 0.2f) {
            hit = true;
            out.failX = b.x0;
            out.reason = std::string("killed by the ") + autoplay::kindName(f.kind) + " " + f.name;
        }
    });
    if (!hit) stuckReason(s, out);
}

// Why the character stopped: the solid in front of it, and how many blocks
// the column still lacked when stacking was blocked.
void stuckReason(const Session& s, Outcome& out) {
    const autoplay::Character& ch = s.bot.character();
    out.failX = ch.front();
    out.reason = "no progress for 2 s";
    const autoplay::Course* c = s.bot.course();
    if (!c) return;
    const auto& fs = c->features();
    const Feature* wall = nullptr;
    if (s.bot.shortFeature() >= 0) wall = &fs[size_t(s.bot.shortFeature())];
    c->forEachBetween(ch.front() - 0.1f, ch.front() + 0.3f, [&](size_t, const Feature& f, const Box& b) {
        if (!wall && autoplay::isSolid(f.kind) && b.x0 >= ch.front() - 0.1f && b.y1 > ch.bottom() + 0.05f) wall = &f;
    });
    if (!wall) return;
    out.failX = wall->box.x0;
    auto blocks = [](float h) {
        const int n = int(std::lround(h / 0.5f));
        return std::to_string(n) + (n == 1 ? " block" : " blocks");
    };
    out.reason = std::string("stopped by the ") + autoplay::kindName(wall->kind) + " " + wall->name + ", " +
                 blocks(wall->box.y1 - wall->box.y0) + " high";
    if (s.bot.shortBlocks() > 0)
        out.reason +=
            ": the column reached " + blocks(ch.bottom() - wall->box.y0) +
            " before stacking was blocked at its face, the run-up before it is too short for a column that high";
}

// What a run plays for.
struct RunGoal {
    int maxFrames = 0;
    int probeFeature = -1;  // a tightness probe: done once past this feature
    app::Recorder* rec = nullptr;
    bool stopAtDeath = false;
    // A continue probe: the run's first death is the one it asked for; the
    // outcome explains the second, and the game's own stuck rule gets time
    // to end the held-back run.
    bool continueProbe = false;
};

// One run's watch over the character, frame by frame: what happened to it
// and whether the run is over.
class RunWatch {
public:
    RunWatch(Session& s, const PlaySettings& set, const RunGoal& goal)
        : m_s(s), m_set(set), m_goal(goal), m_explainDeath(goal.continueProbe ? 2 : 1) {}

    Outcome& outcome() { return m_out; }

    // True when frame k ended the run (m_out.end says how).
    bool after(int k, const autoplay::Character& ch) {
        if (noteStartFireAndDeath(k, ch)) return true;
        if (!m_started || ch.dying || m_s.e->time().timeScale == 0) {
            m_lastProgress = k;
            m_bestX = ch.x;
            return false;
        }
        return pastProbedFeature(ch) || stuckOrFell(k, ch);
    }

private:
    bool end(Outcome::End e) {
        m_out.end = e;
        return true;
    }

    bool noteStartFireAndDeath(int k, const autoplay::Character& ch) {
        if (!m_started && ch.vx > 1) m_started = true, m_out.runStart = k, m_out.startX = ch.x, m_lastProgress = k;
        if (ch.firing && !m_wasFiring) ++m_out.fireModes;
        m_wasFiring = ch.firing;
        const bool died = ch.dying && !m_wasDying;
        m_wasDying = ch.dying;
        if (!died) return false;
        ++m_out.deaths;
        if (m_out.deaths == 1) m_out.continueX = m_s.e->prefs().getFloat(state::keys::Positiondux);
        if (m_out.deaths == m_explainDeath) deathReason(m_s, m_out);
        return m_goal.stopAtDeath && end(Outcome::End::Died);
    }

    bool pastProbedFeature(const autoplay::Character& ch) {
        if (m_goal.probeFeature < 0) return false;
        Box b;
        const Feature& f = m_s.bot.course()->features()[size_t(m_goal.probeFeature)];
        // A ledge is passed once the character is a unit onto it: a long
        // stretch of ground may run on past where the probe's 20 s end.
        const bool live = m_s.bot.course()->liveBox(f, b);
        const float past = autoplay::isSolid(f.kind) ? std::min(b.x1, b.x0 + 1.0f) : b.x1;
        return (!live || ch.back() > past) && end(Outcome::End::Passed);
    }

    bool stuckOrFell(int k, const autoplay::Character& ch) {
        if (ch.x > m_bestX + 0.2f) m_bestX = ch.x, m_lastProgress = k;
        const int patience = m_goal.continueProbe && m_out.deaths == 0 ? 4 : 2;
        if (k - m_lastProgress > patience * m_set.fps) {
            if (m_out.deaths < m_explainDeath) stuckReason(m_s, m_out);
            return end(Outcome::End::Stuck);
        }
        if (ch.y < -30) {
            if (m_out.deaths < m_explainDeath) m_out.failX = ch.x, m_out.reason = "fell out of the level";
            return end(Outcome::End::Fell);
        }
        return false;
    }

    Session& m_s;
    const PlaySettings& m_set;
    const RunGoal& m_goal;
    const int m_explainDeath;
    Outcome m_out;
    bool m_started = false, m_wasDying = false, m_wasFiring = false;
    float m_bestX = -1e9f;
    int m_lastProgress = 0;
};

// Runs frames until the next-level panel (or, for a probe, until the
// character is past the probed feature) or a failure.
Outcome run(Session& s, const PlaySettings& set, const RunGoal& goal) {
    RunWatch watch(s, set, goal);
    Outcome& out = watch.outcome();
    const double dt = 1.0 / set.fps;
    for (int k = 1; k <= goal.maxFrames; ++k) {
        app::runFrame(*s.e, {.bot = &s.bot, .recorder = goal.rec}, k, dt);
        out.frames = k;
        if (s.panelShown()) {
            out.end = Outcome::End::Panel;
            return out;
        }
        const autoplay::Character ch = autoplay::readCharacter(*s.e);
        if (ch.present && watch.after(k, ch)) return out;
    }
    if (out.reason.empty()) out.reason = "no next-level panel after " + std::to_string(goal.maxFrames / set.fps) + " s";
    return out;
}

bool probePasses(const PlaySettings& set, int index, const autoplay::CriticalTap& c, int frame) {
    Session s(set, index, {.feature = c.feature, .frame = frame, .waitFrom = frame > c.frame ? c.frame : frame});
    const Outcome o = run(s, set, {.maxFrames = frame + 20 * set.fps, .probeFeature = c.feature, .stopAtDeath = true});
    return o.end == Outcome::End::Passed || o.end == Outcome::End::Panel;
}

// The largest shift (up to kMaxShift) in one direction that still passes:
// doubling, then halving the step, on the assumption that passing shifts are
// contiguous.
int slack(const PlaySettings& set, int index, const autoplay::CriticalTap& c, int dir) {
    int good = 0, bad = kMaxShift + 1;
    for (int d = 1; d <= kMaxShift; d = std::min(d * 2, kMaxShift)) {
        if (probePasses(set, index, c, c.frame + dir * d))
            good = d;
        else {
            bad = d;
            break;
        }
        if (d == kMaxShift) break;
    }
    while (bad - good > 1) {
        const int mid = (good + bad) / 2;
        if (probePasses(set, index, c, c.frame + dir * mid))
            good = mid;
        else
            bad = mid;
    }
    return good;
}

// The same inputs from the recorded script give the same final dump.
bool replaysExactly(const PlaySettings& set, int index, const std::filesystem::path& script, int frames,
                    const bs::Json& expected) {
    Session s(set, index, {});
    app::Script sc = app::Script::parse(script);
    for (int k = 1; k <= frames; ++k) app::runScriptFrame(*s.e, &sc, k, 1.0 / set.fps);
    return app::makeDump(*s.e) == expected;
}

// The score gates of the loaded level, left to right.
std::vector<float> gates(bs::Engine& e) {
    std::vector<float> xs;
    for (bs::GameObject* o : e.sceneObjects())
        if (o->get<ScoreGate>()) xs.push_back(o->position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A death just past the gate (the bot stops stacking there), then the bot
// plays on from the continue: it must reach the next-level panel without a
// second death.
void checkContinue(const PlaySettings& set, int index, float gateX, const std::vector<float>& gateXs,
                   const MapColumns& cols, LevelPlay& p) {
    Session s(set, index, {});
    s.bot.holdBackPast(gateX + 0.5f);
    const Outcome o = run(s, set, {.maxFrames = int(set.maxSeconds * float(set.fps)), .continueProbe = true});
    p.continued += o.deaths >= 1;
    if (o.end == Outcome::End::Panel && o.deaths <= 1) return;
    // The gate the continue put the character back at (a later one when the
    // held-back run got past it).
    float from = gateX;
    if (o.deaths >= 1)
        for (float x : gateXs)
            if (std::abs(x - o.continueX) < std::abs(from - o.continueX)) from = x;
    p.failColumn = cols.column(from);
    p.failure = "a continue from the score gate here does not finish the level: " + o.reason;
    if (o.end != Outcome::End::Timeout) p.failure += " (column " + std::to_string(cols.column(o.failX)) + ")";
}

// A careless player: PLAY, then the finger held down from frame 40 on (or
// never put down), as `--script` plays it. Ends at the next-level panel, at
// the first death (no continue is pressed, so that is the game-over panel)
// or after the hold.
struct Careless {
    bool finished = false;
    int coins = 0;
    float endX = 0;
    std::string end;  // the hazard that killed the character, if one did
};

std::string hazardTouching(const autoplay::Course& c, const autoplay::Character& ch) {
    std::string name;
    c.forEachBetween(ch.back() - 0.1f, ch.front() + 0.1f, [&](size_t, const Feature& f, const Box& b) {
        if (autoplay::isHazard(f.kind) && b.y0 < ch.top() + 0.1f && b.y1 > ch.bottom() - 0.1f)
            name = std::string(autoplay::kindName(f.kind)) + " " + f.name;
    });
    return name;
}
Careless carelessRun(const PlaySettings& set, int index, bool hold) {
    Session s(set, index, {});
    app::Script sc =
        app::Script::parseText(std::string("30 click startgame\n") + (hold ? "40 hold 5000\n" : ""), "careless run");
    Careless c;
    const autoplay::Course course = autoplay::Course::read(*s.e);
    const int frames = 5200 * set.fps / 60;
    for (int k = 1; k <= frames; ++k) {
        app::runScriptFrame(*s.e, &sc, k, 1.0 / set.fps);
        if (s.panelShown()) {
            c.finished = true;
            break;
        }
        const autoplay::Character ch = autoplay::readCharacter(*s.e);
        c.endX = ch.x;
        if (ch.present && ch.dying) {
            c.end = hazardTouching(course, ch);
            break;
        }
    }
    c.coins = s.e->prefs().getInt(state::keys::Jetons);
    return c;
}

// Whether something solid stands right under a box (the ground, a lower step).
bool standsOnSomething(const std::vector<Feature>& fs, const Box& b) {
    for (const Feature& g : fs)
        if (autoplay::isSolid(g.kind) && g.box.x0 < b.x1 && b.x0 < g.box.x1 && std::abs(g.box.y1 - b.y0) < 0.05f)
            return true;
    return false;
}

// The tallest wall of the course in blocks: how far the top of a ledge that
// stands on something rises over the surface just before its face. Ceilings and
// what a trap slides are left out; a pose step does not make a wall lower.
int tallestWall(const std::vector<Feature>& fs) {
    int tallest = 0;
    for (const Feature& f : fs) {
        if (!autoplay::isSolid(f.kind) || f.ghost || !standsOnSomething(fs, f.box)) continue;
        const float before = f.box.x0 - 0.05f;
        float floor = -INFINITY;
        for (const Feature& g : fs)
            if (&g != &f && autoplay::isSolid(g.kind) && !g.ghost && g.box.x0 <= before && g.box.x1 >= before &&
                g.box.y1 <= f.box.y1 - 0.05f)
                floor = std::max(floor, g.box.y1);
        if (std::isfinite(floor)) tallest = std::max(tallest, int(std::lround((f.box.y1 - floor) / 0.5f)));
    }
    return tallest;
}

// The narrowest press window of the run, and the course's tallest wall.
void difficulty(const std::vector<Feature>& features, LevelPlay& p) {
    p.tallestWall = tallestWall(features);
    for (const Tightness& t : p.tightness) {
        const int w = t.earlier + t.later + 1;
        if (p.tightestWindow < 0 || w < p.tightestWindow) {
            p.tightestWindow = w;
            p.tightestColumn = t.column;
            p.tightestCapped = t.earlier >= kMaxShift || t.later >= kMaxShift;
        }
    }
}

}  // namespace

LevelPlay playLevel(const PlaySettings& set, int index) {
    LevelPlay p;
    p.index = index;
    const std::filesystem::path rec =
        std::filesystem::temp_directory_path() /
        ("levelcheck-" + std::to_string(::getpid()) + "-" + std::to_string(index) + ".txt");
    // One engine at a time: what the probes and the replay need is copied out
    // of the bot's run before they start.
    Outcome o;
    bs::Json finalDump;
    std::vector<Feature> features;
    std::vector<autoplay::CriticalTap> critical;
    std::vector<float> gateXs;
    {
        Session s(set, index, {});
        p.scene = s.e->scenes().fileOf(index);
        gateXs = gates(*s.e);
        p.gates = int(gateXs.size());
        {
            app::Recorder recorder(rec, s.e->config().seed);
            o = run(s, set, {.maxFrames = int(set.maxSeconds * float(set.fps)), .rec = &recorder});
            recorder.finish();
        }
        p.taps = s.bot.presses();
        p.coins = s.e->prefs().getInt(state::keys::Jetons);
        if (const autoplay::Course* c = s.bot.course()) {
            p.length = c->finishX() - o.startX;
            features = c->features();
        }
        critical = s.bot.criticalTaps();
        finalDump = app::makeDump(*s.e);
    }
    const MapColumns cols = mapColumns(set.assets, p.scene);
    p.finished = o.end == Outcome::End::Panel;
    p.deaths = o.deaths;
    p.fireModes = o.fireModes;
    p.seconds = float(o.frames - o.runStart) / float(set.fps);
    if (!p.finished || o.deaths > 0) {
        p.failColumn = cols.column(o.failX);
        p.failure = o.reason;
    }
    if (p.finished && set.replay) p.replays = replaysExactly(set, index, rec, o.frames, finalDump);
    std::filesystem::remove(rec);
    if (p.finished && o.deaths == 0 && set.continues)
        for (size_t g = 0; g < gateXs.size() && p.failure.empty(); ++g)
            checkContinue(set, index, gateXs[g], gateXs, cols, p);
    if (p.finished && o.deaths == 0 && set.tightness) {
        for (const autoplay::CriticalTap& c : critical) {
            const Feature& f = features[size_t(c.feature)];
            Tightness t;
            t.obstacle = describe(f, cols);
            t.column = cols.column(f.box.x0);
            t.earlier = slack(set, index, c, -1);
            t.later = slack(set, index, c, +1);
            p.tightness.push_back(t);
        }
    }
    difficulty(features, p);
    const Careless held = carelessRun(set, index, true);
    p.heldFinishes = held.finished;
    p.heldCoins = held.coins;
    p.heldEndColumn = cols.column(held.endX);
    p.heldEnd = held.end;
    p.idleFinishes = carelessRun(set, index, false).finished;
    return p;
}

std::vector<LevelPlay> playAll(const PlaySettings& set) {
    int count = 0;
    {
        bs::EngineConfig cfg;
        cfg.assets = set.assets;
        auto e = bs::createEngine(cfg, bs::PrefStore::inMemory());
        e->scenes().readBuildList();
        count = e->scenes().count();
    }
    std::vector<LevelPlay> out;
    for (int i = 1; i < count; ++i) out.push_back(playLevel(set, i));
    return out;
}

std::string table(const std::vector<LevelPlay>& plays) {
    std::string t =
        "| level | length (units) | time to finish (s) | taps | deaths | fire modes | gates | tallest wall (blocks) "
        "| tightest window (frames, column) | held press finishes | coins: bot / held | tightness: frames earlier / "
        "later per obstacle (column) |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    char buf[200];
    for (const LevelPlay& p : plays) {
        std::string tight;
        for (const Tightness& x : p.tightness) {
            std::snprintf(buf, sizeof buf, "%s%d: -%d%s/+%d%s", tight.empty() ? "" : ", ", x.column, x.earlier,
                          x.earlier >= kMaxShift ? "+" : "", x.later, x.later >= kMaxShift ? "+" : "");
            tight += buf;
        }
        std::snprintf(buf, sizeof buf, "| %d | %.1f | %.1f | %d | %d | %d | %d | %d | ", p.index, p.length, p.seconds,
                      p.taps, p.deaths, p.fireModes, p.gates, p.tallestWall);
        t += buf;
        if (p.tightestWindow < 0)
            t += "- | ";
        else {
            std::snprintf(buf, sizeof buf, "%d%s (%d) | ", p.tightestWindow, p.tightestCapped ? "+" : "",
                          p.tightestColumn);
            t += buf;
        }
        if (p.heldFinishes)
            t += "yes | ";
        else {
            std::snprintf(buf, sizeof buf, "no (column %d) | ", p.heldEndColumn);
            t += buf;
        }
        std::snprintf(buf, sizeof buf, "%d / %d | ", p.coins, p.heldCoins);
        t += buf + (p.finished ? tight : "not finished") + " |\n";
    }
    return t;
}

}  // namespace levelcheck
