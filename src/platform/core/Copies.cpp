// Copies of objects: a template or a live object copied with its children, references
// inside the copy re-pointed to it.
#include "core/Engine.h"

#include "core/LoadContext.h"

namespace bs {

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

}  // namespace bs
