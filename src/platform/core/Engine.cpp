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
uint32_t newGeneration() {
    if (g_nextGeneration == 0) g_nextGeneration = 1;
    return g_nextGeneration++;
}
}  // namespace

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
    m_slots.reserve(kObjects);
    m_freeSlots.reserve(kObjects);
    m_roots.reserve(kObjects);
    m_behaviours.reserve(kObjects);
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

void Engine::indexTag(GameObject& o) {
    if (o.m_tag.empty()) return;
    auto [it, isNew] = m_tagIndex.try_emplace(o.m_tag.id());
    if (isNew) it->second.reserve(kTaggedReserved);
    it->second.push_back(o.m_handle);
}

void Engine::unindexTag(GameObject& o) {
    if (o.m_tag.empty()) return;
    auto it = m_tagIndex.find(o.m_tag.id());
    if (it == m_tagIndex.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), o.m_handle), v.end());
}

// What a copy takes from its source object; components and children are the callers'.
void Engine::copyState(GameObject& o, const GameObject& src) {
    o.m_name = src.m_name;
    o.m_tag = src.m_tag;
    o.m_activeSelf = src.m_activeSelf;
    o.m_localPos = src.m_localPos;
    o.m_localRot = src.m_localRot;
    o.m_localScale = src.m_localScale;
}

GameObject& Engine::copyNode(const GameObject& src, GameObject* parent, RemapTable& map,
                             std::vector<GameObject*>& made) {
    GameObject& o = newObject({}, parent);
    copyState(o, src);
    o.m_components.reserve(src.m_components.size());
    for (auto& c : src.m_components) o.addComponent(std::unique_ptr<Component>(c->type().clone(*c)));
    map.add(src.m_handle, o.m_handle);
    made.push_back(&o);
    for (GameObject* ch : src.m_children) copyNode(*ch, &o, map, made);
    return o;
}

GameObject& Engine::copyTree(const GameObject& src, GameObject* parent) {
    // The engine's own scratch lists: copying makes no user calls, so no copy starts inside another.
    m_copyMap.clear();
    m_copyMade.clear();
    GameObject& copy = copyNode(src, parent, m_copyMap, m_copyMade);
    remapCopy();
    return copy;
}

void Engine::remapCopy() {
    for (GameObject* o : m_copyMade)
        for (auto& c : o->m_components)
            for (const FieldInfo& f : c->type().fields)
                if (f.remap) f.remap(*c, m_copyMap);
}

// ---------------------------------------------------------------- copy pools
// A template that scene objects refer to (the block, the projectile) is
// copied again and again while a level runs. Its released copies are kept
// whole, objects, components and the room their lists grew to, and reset
// from the template at the next copy, so a level that stacks and shoots
// allocates nothing for them. A copy whose shape changed (a child destroyed,
// a component added, moved under another object) is freed as usual.

namespace {
constexpr size_t kReadyCopies = 32;    // made when the template is first referred to
constexpr size_t kPooledCopies = 128;  // at most kept

size_t countNodes(const GameObject& o) {
    size_t n = 1;
    for (const GameObject* c : o.children()) n += countNodes(*c);
    return n;
}

bool assignable(const GameObject& o) {
    for (const auto& c : o.components())
        if (!c->type().assign) return false;
    for (const GameObject* c : o.children())
        if (!assignable(*c)) return false;
    return true;
}

bool sameShape(const GameObject& a, const GameObject& t) {
    if (a.components().size() != t.components().size() || a.children().size() != t.children().size()) return false;
    for (size_t i = 0; i < a.components().size(); ++i)
        if (&a.components()[i]->type() != &t.components()[i]->type()) return false;
    for (size_t i = 0; i < a.children().size(); ++i)
        if (!sameShape(*a.children()[i], *t.children()[i])) return false;
    return true;
}
}  // namespace

Engine::CopyPool* Engine::poolOf(const GameObject& source) {
    for (CopyPool& p : m_pools)
        if (p.source == source.m_handle) return &p;
    return nullptr;
}

void Engine::keepCopiesReady(const GameObject& tmpl) {
    if (tmpl.m_inScene || poolOf(tmpl) || !assignable(tmpl)) return;
    CopyPool& p = m_pools.emplace_back();
    p.source = tmpl.m_handle;
    p.nodes = countNodes(tmpl);
    p.spare.reserve(p.nodes * kPooledCopies);
    prepareIndexes(tmpl);
    // Ready copies take no creation order: it seeds particle systems, and a
    // scene must number its objects as it did without them.
    const uint64_t seq = m_nextSeq;
    for (size_t i = 0; i < kReadyCopies; ++i) {
        GameObject& copy = copyTree(tmpl, nullptr);
        keepSpare(p, copy);
        for (size_t k = p.spare.size() - p.nodes; k < p.spare.size(); ++k) m_slots[p.spare[k]->m_handle.slot].gen = 0;
    }
    m_nextSeq = seq;
}

// The tag and type lists a copy joins, made now rather than in the frame of the first copy.
void Engine::prepareIndexes(const GameObject& o) {
    if (!o.m_tag.empty())
        if (auto [it, isNew] = m_tagIndex.try_emplace(o.m_tag.id()); isNew) it->second.reserve(kTaggedReserved);
    for (const auto& c : o.m_components)
        if (c->asBehaviour())
            if (auto [it, isNew] = m_byType.try_emplace(&c->type()); isNew) it->second.reserve(kTaggedReserved);
    for (const GameObject* ch : o.m_children) prepareIndexes(*ch);
}

// Depth first, as resetNode takes them back.
void Engine::keepSpare(CopyPool& p, GameObject& root) {
    auto keep = [&](auto& self, GameObject& o) -> void {
        o.m_spare = true;
        p.spare.push_back(&o);
        for (GameObject* c : o.m_children) self(self, *c);
    };
    keep(keep, root);
}

void Engine::keepForReuse(GameObject& root) {
    CopyPool& p = m_pools[root.m_pool - 1];
    const GameObject* tmpl = get(p.source);
    if (!tmpl || p.spare.size() + p.nodes > p.spare.capacity() || !sameShape(root, *tmpl)) return;
    keepSpare(p, root);
}

GameObject& Engine::reuseCopy(CopyPool& p, const GameObject& source) {
    m_copyMap.clear();
    m_copyMade.clear();
    size_t next = 0;
    GameObject& copy = resetNode(source, nullptr, p.spare.data() + (p.spare.size() - p.nodes), next);
    p.spare.resize(p.spare.size() - p.nodes);
    remapCopy();
    return copy;
}

// One object of a spare copy made the template's object src again, as copyNode would make it.
GameObject& Engine::resetNode(const GameObject& src, GameObject* parent, GameObject* const* nodes, size_t& next) {
    GameObject& o = *nodes[next++];
    Slot& s = m_slots[o.m_handle.slot];
    s.gen = newGeneration();
    o.m_handle = Handle{o.m_handle.slot, s.gen};
    o.m_seq = m_nextSeq++;
    copyState(o, src);
    o.m_shown = o.m_destroyed = o.m_inScene = o.m_kept = o.m_releasing = o.m_spare = false;
    o.m_pool = 0;
    o.m_children.clear();
    o.m_parent = parent;
    if (parent) parent->m_children.push_back(&o);
    for (size_t i = 0; i < src.m_components.size(); ++i)
        src.m_components[i]->type().assign(*o.m_components[i], *src.m_components[i]);
    m_copyMap.add(src.m_handle, o.m_handle);
    m_copyMade.push_back(&o);
    for (const GameObject* ch : src.m_children) resetNode(*ch, &o, nodes, next);
    return o;
}

void Engine::dropPools() {
    for (CopyPool& p : m_pools)
        for (GameObject* o : p.spare) {
            const uint32_t slot = o->m_handle.slot;
            m_slots[slot].obj.reset();
            m_slots[slot].gen = 0;
            m_freeSlots.push_back(slot);
        }
    m_pools.clear();
}

void Engine::preloadAssets(const GameObject& root) const {
    if (!m_preloader) return;
    m_preloader(root);
    for (GameObject* c : root.m_children) preloadAssets(*c);
}

GameObject& Engine::instantiate(const GameObject& source) { return instantiate(source, source.position()); }

GameObject& Engine::instantiate(const GameObject& source, Vec3 position) {
    CopyPool* pool = source.m_inScene ? nullptr : poolOf(source);
    GameObject& copy = pool && !pool->spare.empty() ? reuseCopy(*pool, source) : copyTree(source, nullptr);
    if (pool) copy.m_pool = uint32_t(pool - m_pools.data()) + 1;
    // Placed before it joins, so its colliders and bodies start where it is.
    copy.m_localPos = position;
    copy.m_localRot = source.rotation();
    attachTree(copy);
    return copy;
}

void Engine::destroy(GameObject& o) {
    if (o.m_destroyed) return;
    auto mark = [&](auto& self, GameObject& g) -> void {
        g.m_destroyed = true;
        for (auto& c : g.m_components)
            if (auto* b = c->asBehaviour()) m_routines.cancelOwner(b);
        for (GameObject* ch : g.m_children) self(self, *ch);
    };
    mark(mark, o);
    m_destroyQueue.push_back(o.m_handle);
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

GameObject* Engine::findWithTag(Tag t) const {
    auto it = m_tagIndex.find(t.id());
    if (it == m_tagIndex.end()) return nullptr;
    for (Handle h : it->second)
        if (GameObject* o = get(h); o && o->shown()) return o;
    return nullptr;
}

GameObject& Engine::requireWithTag(Tag t) const {
    if (GameObject* o = findWithTag(t)) return *o;
    throw MissingObject("no active object tagged '" + t.name() + "'");
}

std::vector<GameObject*> Engine::findAllWithTag(Tag t) const {
    std::vector<GameObject*> out;
    forEachWithTag(t, [&](GameObject& o) { out.push_back(&o); });
    return out;
}

std::vector<GameObject*> Engine::sceneObjects() const {
    std::vector<GameObject*> out;
    for (const Slot& s : m_slots)
        if (s.obj && s.obj->m_inScene && !s.obj->m_destroyed) out.push_back(s.obj.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->m_seq < b->m_seq; });
    return out;
}

GameObject* Engine::findByPath(std::string_view path) const { return GameObject::atPath(m_roots, path); }

// ---------------------------------------------------------------- release

void Engine::release(GameObject& o) {
    if (o.m_pool && !o.m_parent && !o.m_spare) keepForReuse(o);
    o.m_releasing = true;
    for (size_t i = o.m_children.size(); i-- > 0;) release(*o.m_children[i]);
    for (auto& c : o.m_components) {
        if (o.m_inScene) c->onRelease();
        if (auto* b = c->asBehaviour()) {
            b->m_released = true;
            m_routines.cancelOwner(b);
        }
    }
    if (o.m_inScene) unindexTag(o);
    if (o.m_parent) {
        auto& v = o.m_parent->m_children;
        v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    } else {
        m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), &o), m_roots.end());
    }
    o.m_children.clear();
    o.m_parent = nullptr;
    m_toFree.push_back(o.m_handle.slot);
}

void Engine::freeReleased() {
    if (m_toFree.empty()) return;
    // Drop the behaviours from the engine's lists before their memory goes.
    auto gone = [](Behaviour* b) { return b->m_released; };
    std::erase_if(m_behaviours, gone);
    for (auto& [type, list] : m_byType) std::erase_if(list, gone);
    std::erase_if(m_startQueue, gone);
    for (uint32_t slot : m_toFree) {
        Slot& s = m_slots[slot];
        s.gen = 0;                              // matches no handle
        if (s.obj && s.obj->m_spare) continue;  // kept for its template's next copy
        s.obj.reset();
        m_freeSlots.push_back(slot);
    }
    m_toFree.clear();
}

void Engine::releaseDestroyed() {
    // Release may end contacts whose hooks destroy more objects.
    size_t i = 0;
    do {
        for (; i < m_destroyQueue.size(); ++i) {
            const Handle h = m_destroyQueue[i];
            if (h.slot >= m_slots.size()) continue;
            Slot& s = m_slots[h.slot];
            if (s.gen == h.gen && s.obj && !s.obj->m_releasing) release(*s.obj);
        }
        // The other sides hear of the ended overlaps while the memory is still there.
        for (auto& s : m_systems) s->afterRelease();
    } while (i < m_destroyQueue.size());
    m_destroyQueue.clear();
    freeReleased();
}

void Engine::destroyUnattached(GameObject& root) {
    release(root);
    freeReleased();
}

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

void Engine::releaseAll(bool keepKept) {
    auto roots = m_roots;
    for (GameObject* r : roots) {
        if (keepKept && r->m_kept) continue;
        if (!r->m_destroyed) destroy(*r);
    }
    releaseDestroyed();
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
        for (size_t i = 0; i < m_behaviours.size(); ++i) {
            Behaviour* b = m_behaviours[i];
            if (!b->m_started || !b->gameObject().shown()) continue;
            guard("onFixedStep", b, [&] { b->onFixedStep(); });
        }
        for (auto& s : m_systems) s->fixedStep(Time::fixedDelta);
    }
}

void Engine::runFrameHooks() {
    for (size_t i = 0; i < m_behaviours.size(); ++i) {
        Behaviour* b = m_behaviours[i];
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

void Behaviour::stopRoutines() { gameObject().engine().routines().cancelOwner(this); }

}  // namespace bs
