// The tag index: objects by tag, in creation order, at the cost of what a lookup returns.
#include "core/Engine.h"

#include <algorithm>

namespace bs {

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

}  // namespace bs
