#include "core/Engine.h"

#include <algorithm>
#include <cstdio>

#include "base/Printable.h"
#include "core/FramePool.h"
#include "core/LoadContext.h"
#include "core/SafeName.h"
#include "store/PrefStore.h"

namespace bs {
namespace {
Engine* g_current = nullptr;
// Generations come from one counter for the whole process, so no handle is
// ever valid twice: not after its slot is reused, nor in a later engine (a
// static reference kept from an earlier scene set-up stays dead).
uint32_t g_nextGeneration = 1;
}  // namespace

uint32_t Engine::newGeneration() {
    if (g_nextGeneration == 0) g_nextGeneration = 1;
    return g_nextGeneration++;
}

GameObject* liveObject(Handle h) { return g_current ? g_current->get(h) : nullptr; }
Component* componentAt(GameObject& o, uint32_t index) {
    return index < o.components().size() ? o.components()[index].get() : nullptr;
}
void throwMissing(Handle h, const char* what) {
    throw MissingObject(std::string("reference to a missing ") + what + (h.isSet() ? "" : " (never set)"));
}
ObjectRef::ObjectRef(const GameObject& o) : m_handle(o.handle()) {}

Engine::Engine(EngineConfig config, std::unique_ptr<PrefStore> prefs)
    : m_config(std::move(config)),
      m_random(m_config.seed),
      m_prefs(std::move(prefs)),
      m_screenW(m_config.screenWidth),
      m_screenH(m_config.screenHeight) {
    if (g_current) throw std::logic_error("only one engine at a time");
    g_current = this;
    if (!m_prefs) m_prefs = PrefStore::inMemory();
    m_slots.emplace_back();  // slot 0 is never used, so a zero handle is unset
    reserveForPlay();
}

// Room for a busy level up front, so creating and destroying objects while it
// runs never grows the engine's own lists.
void Engine::reserveForPlay() {
    constexpr size_t kObjects = 2048;
    constexpr size_t kTags = 256;
    m_slots.reserve(kObjects);
    m_freeSlots.reserve(kObjects);
    m_roots.reserve(kObjects);
    m_tagIndex.reserve(kTags);
    m_behaviours.reserve(kObjects);
    m_fixedStepHooks.reserve(kObjects);
    m_frameHooks.reserve(kObjects);
    m_startQueue.reserve(kObjects / 4);
    m_destroyQueue.reserve(kObjects / 4);
    m_toFree.reserve(kObjects / 4);
    m_events.vibrations.reserve(kObjects);
    m_events.sounds.reserve(kObjects);
    framePool::prepare();
}

Engine::~Engine() {
    releaseAll(false);
    dropPools();
    for (auto& [name, h] : m_templates)
        if (h.slot < m_slots.size() && m_slots[h.slot].obj) release(*m_slots[h.slot].obj);
    m_templates.clear();
    freeReleased();
    while (!m_systems.empty()) m_systems.pop_back();
    m_scenes = nullptr;
    m_ui = nullptr;
    m_physics = nullptr;
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine");
    return *g_current;
}
bool Engine::hasCurrent() { return g_current != nullptr; }

void Engine::setScreenSize(int w, int h) {
    m_screenW = std::max(1, w);
    m_screenH = std::max(1, h);
}

void Engine::vibrate(int ms) {
    if (m_events.record) m_events.vibrations.push_back({m_time.frame, ms});
    if (m_device) m_device->vibrate(ms);
}

void Engine::playSound(const std::string& clip, const GameObject& source) {
    if (m_events.record) m_events.sounds.push_back({m_time.frame, clip, source.path()});
    if (m_device) m_device->playSound(clip);
}

void Engine::playLoop(const std::string& clip, const GameObject& source) {
    if (m_events.record) m_events.sounds.push_back({m_time.frame, clip, source.path()});
    m_loopClip = clip;
    m_loopPaused = false;
    if (m_device) m_device->playLoop(clip);
}

void Engine::stopLoop() {
    if (m_loopClip.empty()) return;
    m_loopClip.clear();
    m_loopPaused = false;
    if (m_device) m_device->stopLoop();
}

void Engine::pauseLoop(bool paused) {
    if (m_loopClip.empty() || paused == m_loopPaused) return;
    m_loopPaused = paused;
    if (m_device) m_device->pauseLoop(paused);
}

bool Engine::openUrl(const std::string& url) {
    if (m_events.record) m_events.urls.push_back({m_time.frame, url});
    return !m_device || m_device->openUrl(url);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::get(Handle h) const {
    if (h.slot == 0 || h.slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[h.slot];
    if (s.gen != h.gen || !s.obj || s.obj->m_destroyed) return nullptr;
    return s.obj.get();
}

GameObject& Engine::newObject(std::string name, GameObject* parent) {
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = uint32_t(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& s = m_slots[slot];
    s.gen = newGeneration();
    s.obj.reset(new GameObject(*this, Handle{slot, s.gen}, m_nextSeq++));
    GameObject& o = *s.obj;
    o.m_name = std::move(name);
    o.m_inScene = false;
    if (parent) {
        o.m_parent = parent;
        parent->m_children.push_back(&o);
    }
    return o;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    GameObject& o = newObject(std::move(name), parent);
    attachTree(o);
    return o;
}

void Engine::addBehaviour(Behaviour& b) {
    m_behaviours.push_back(&b);
    if (b.type().hooks & kHookFixedStep) m_fixedStepHooks.push_back(&b);
    if (b.type().hooks & kHookFrame) {
        b.m_frameHook = uint32_t(m_frameHooks.size());
        m_frameHooks.push_back({&b, false});
    }
    if (b.type().hooks & kHookCollisionStay) ++m_collisionStayHooks;
    auto [it, isNew] = m_byType.try_emplace(&b.type());
    if (isNew) it->second.reserve(kTaggedReserved);
    it->second.push_back(&b);
}

void Engine::registerComponent(Component& c) {
    if (auto* b = c.asBehaviour()) addBehaviour(*b);
    c.onAttach();
    GameObject& o = c.gameObject();
    if (o.m_shown) {
        c.onShown(true);
        createBehaviours(o);
    }
}

void Engine::attachTree(GameObject& root) {
    if (!root.m_parent && std::find(m_roots.begin(), m_roots.end(), &root) == m_roots.end()) m_roots.push_back(&root);
    const bool parentShown = root.m_parent ? root.m_parent->m_shown : true;
    // Every object joins first, so on-creation hooks see the whole tree.
    auto join = [&](auto& self, GameObject& o, bool ps) -> void {
        o.m_inScene = true;
        o.m_shown = ps && o.m_activeSelf;
        indexTag(o);
        for (auto& c : o.m_components) {
            if (auto* b = c->asBehaviour()) addBehaviour(*b);
            c->onAttach();
        }
        for (GameObject* ch : o.m_children) self(self, *ch, o.m_shown);
    };
    join(join, root, parentShown);
    auto show = [&](auto& self, GameObject& o) -> void {
        if (!o.m_shown) return;
        for (auto& c : o.m_components) c->onShown(true);
        for (GameObject* ch : o.m_children) self(self, *ch);
    };
    show(show, root);
    createShown(root);
}

// Index loops: an on-creation hook may add children to the object it runs on.
void Engine::createShown(GameObject& o) {
    if (!o.shown()) return;
    createBehaviours(o);
    for (size_t i = 0; i < o.m_children.size(); ++i) createShown(*o.m_children[i]);
}

void Engine::createBehaviours(GameObject& o) {
    for (size_t i = 0; i < o.m_components.size(); ++i) {
        auto* b = o.m_components[i]->asBehaviour();
        if (!b || b->m_created || !o.shown()) continue;
        b->m_created = true;
        guard("onCreate", b, [&] { b->onCreate(); });
        if (!b->m_startQueued) {
            b->m_startQueued = true;
            m_startQueue.push_back(b);
        }
    }
}

void Engine::setShownRecursive(GameObject& o, bool parentShown) {
    auto update = [&](auto& self, GameObject& g, bool ps) -> void {
        const bool now = ps && g.m_activeSelf && !g.m_destroyed;
        if (now != g.m_shown) {
            g.m_shown = now;
            for (auto& c : g.m_components) {
                c->onShown(now);
                if (!now)
                    if (auto* b = c->asBehaviour()) m_routines.cancelOwner(b);
            }
        }
        for (GameObject* ch : g.m_children) self(self, *ch, now);
    };
    update(update, o, parentShown);
    createShown(o);
}

void Engine::preloadAssets(const GameObject& root) const {
    if (!m_preloader) return;
    m_preloader(root);
    for (GameObject* c : root.m_children) preloadAssets(*c);
}

void Engine::keepAcrossLoads(GameObject& o) {
    if (o.m_parent) setParent(o, nullptr);
    o.m_kept = true;
}

void Engine::setParent(GameObject& child, GameObject* parent) {
    if (child.m_parent == parent) return;
    const Vec3 worldPos = child.position();
    const float worldRot = child.rotation();
    if (child.m_parent) {
        auto& v = child.m_parent->m_children;
        v.erase(std::remove(v.begin(), v.end(), &child), v.end());
    } else {
        m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), &child), m_roots.end());
    }
    child.m_parent = parent;
    if (parent)
        parent->m_children.push_back(&child);
    else if (child.m_inScene)
        m_roots.push_back(&child);
    child.setPosition(worldPos);
    child.setRotation(worldRot);
    if (child.m_inScene && !child.m_destroyed) setShownRecursive(child, parent ? parent->m_shown : true);
}

std::vector<GameObject*> Engine::sceneObjects() const {
    std::vector<GameObject*> out;
    for (const Slot& s : m_slots)
        if (s.obj && s.obj->m_inScene && !s.obj->m_destroyed) out.push_back(s.obj.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->m_seq < b->m_seq; });
    return out;
}

GameObject* Engine::findByPath(std::string_view path) const { return GameObject::atPath(m_roots, path); }

GameObject& Engine::templateNamed(const std::string& name) {
    if (auto it = m_templates.find(name); it != m_templates.end())
        if (GameObject* o = get(it->second)) return *o;
    const std::string display = "templates/" + name + ".json";
    if (!isSafeName(name)) throw DataError(display + ": '" + name + "' is not a plain template name");
    if (!m_templatesLoading.insert(name).second) throw DataError(display + ": the template refers to itself");
    struct Done {
        std::set<std::string>& s;
        const std::string& n;
        ~Done() { s.erase(n); }
    } done{m_templatesLoading, name};
    if (!m_templateLoader) throw DataError(display + ": this engine reads no files");
    GameObject& root = m_templateLoader(*this, name);
    m_templates[name] = root.handle();
    return root;
}

// ---------------------------------------------------------------- frame

void Engine::runStarts() {
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        Behaviour* b = m_startQueue[i];
        GameObject& o = b->gameObject();
        if (o.m_destroyed || !o.shown() || b->m_started) continue;
        b->m_started = true;
        guard("onStart", b, [&] { b->onStart(); });
    }
    std::erase_if(m_startQueue, [](Behaviour* b) { return b->m_started || b->gameObject().m_destroyed; });
}

void Engine::runFixedSteps() {
    m_time.fixedAccumulator += m_time.delta;
    // The epsilon keeps a run of exact 0.02 s deltas from losing a step to rounding.
    while (m_time.fixedAccumulator + 1e-9 >= Time::fixedDelta) {
        m_time.fixedAccumulator -= Time::fixedDelta;
        for (size_t i = 0; i < m_fixedStepHooks.size(); ++i) {
            Behaviour* b = m_fixedStepHooks[i];
            if (!b->m_started || !b->gameObject().shown()) continue;
            guard("onFixedStep", b, [&] { b->onFixedStep(); });
        }
        for (auto& s : m_systems) s->fixedStep(Time::fixedDelta);
    }
}

void Engine::runFrameHooks() {
    for (size_t i = 0; i < m_frameHooks.size(); ++i) {
        if (m_frameHooks[i].idle) continue;
        Behaviour* b = m_frameHooks[i].behaviour;
        if (!b->m_started || !b->gameObject().shown()) continue;
        guard("onFrame", b, [&] { b->onFrame(); });
    }
}

void Engine::frame(double unscaledDelta) {
    m_input.latch();
    ++m_time.frame;
    const double d = std::clamp(unscaledDelta, 0.0, Time::maxDelta);
    m_time.unscaledDelta = float(d);
    m_time.delta = float(d * m_time.timeScale);
    m_time.time += d * double(m_time.timeScale);
    m_time.unscaledTime += d;
    runStarts();
    runFixedSteps();
    for (auto& s : m_systems) s->pointer(m_input.pointer());
    runFrameHooks();
    m_routines.resumeDue(*this);
    releaseDestroyed();
    for (auto& s : m_systems) s->endOfFrame();
    m_prefs->commit();  // the frame's writes, a scene load's included, land as one
}

void Engine::reportMissing(const char* where, const Behaviour* b, const StopOperation& e) {
    std::string key = (b ? b->type().name + "." : std::string()) + where + ": " + e.what();
    if (m_reported.insert(key).second) std::fprintf(stderr, "blockstep: stopped %s\n", printable(key).c_str());
}

// ---------------------------------------------------------------- behaviours

void Behaviour::startRoutine(Routine r) {
    Engine& e = gameObject().engine();
    if (gameObject().destroyed() || !gameObject().shown()) return;  // hidden owners run nothing
    e.routines().start(e, *this, std::move(r));
}

void Behaviour::setFrameHookIdle(bool idle) {
    if (m_frameHook == kNoFrameHook) return;
    gameObject().engine().m_frameHooks[m_frameHook].idle = idle;
}

void Behaviour::stopRoutines() { gameObject().engine().routines().cancelOwner(this); }

}  // namespace bs
