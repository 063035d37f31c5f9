// Destroying and releasing: objects marked at once, their memory freed at the end of the frame.
#include "core/Engine.h"

#include <algorithm>

namespace bs {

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
    for (Behaviour* b : m_behaviours)
        if (b->m_released && (b->type().hooks & kHookCollisionStay)) --m_collisionStayHooks;
    std::erase_if(m_behaviours, gone);
    std::erase_if(m_fixedStepHooks, gone);
    dropReleasedFrameHooks();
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

// Compacted by hand: each behaviour knows where its entry is.
void Engine::dropReleasedFrameHooks() {
    size_t kept = 0;
    for (const FrameHook& h : m_frameHooks) {
        if (h.behaviour->m_released) {
            h.behaviour->m_frameHook = Behaviour::kNoFrameHook;
            continue;
        }
        h.behaviour->m_frameHook = uint32_t(kept);
        m_frameHooks[kept++] = h;
    }
    m_frameHooks.resize(kept);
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

void Engine::releaseAll(bool keepKept) {
    auto roots = m_roots;
    for (GameObject* r : roots) {
        if (keepKept && r->m_kept) continue;
        if (!r->m_destroyed) destroy(*r);
    }
    releaseDestroyed();
}

}  // namespace bs
