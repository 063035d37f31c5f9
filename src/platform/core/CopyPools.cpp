// Copy pools: released copies of a template kept whole and reset for its next copy.
#include "core/Engine.h"

#include "core/LoadContext.h"

namespace bs {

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
    if (!o.m_tag.empty()) tagList(o.m_tag);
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

}  // namespace bs
