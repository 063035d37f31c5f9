// The tag index: objects by tag, in creation order, at the cost of what a lookup returns.
#include "core/Engine.h"

#include <algorithm>

namespace bs {

std::vector<Handle>& Engine::tagList(Tag t) {
    if (t.id() >= m_tagIndex.size()) m_tagIndex.resize(t.id() + 1);
    std::vector<Handle>& v = m_tagIndex[t.id()];
    if (v.capacity() == 0) v.reserve(kTaggedReserved);
    return v;
}

void Engine::indexTag(GameObject& o) {
    if (o.m_tag.empty()) return;
    tagList(o.m_tag).push_back(o.m_handle);
}

void Engine::unindexTag(GameObject& o) {
    if (o.m_tag.empty() || o.m_tag.id() >= m_tagIndex.size()) return;
    auto& v = m_tagIndex[o.m_tag.id()];
    v.erase(std::remove(v.begin(), v.end(), o.m_handle), v.end());
}

GameObject* Engine::findWithTag(Tag t) const {
    if (t.id() >= m_tagIndex.size()) return nullptr;
    for (Handle h : m_tagIndex[t.id()])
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
