#include "core/GameObject.h"

#include "core/Engine.h"

namespace bs {

GameObject::~GameObject() = default;

void GameObject::setTag(Tag t) {
    if (t == m_tag) return;
    if (m_inScene) m_engine->unindexTag(*this);
    m_tag = t;
    if (m_inScene) m_engine->indexTag(*this);
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    if (!m_inScene || m_destroyed) return;
    m_engine->setShownRecursive(*this, m_parent ? m_parent->m_shown : true);
}

void GameObject::setLocalPosition(Vec3 p) {
    m_localPos = p;
    notifyTransformWritten();
}

void GameObject::setLocalRotation(float degrees) {
    m_localRot = degrees;
    notifyTransformWritten();
}

void GameObject::setLocalScale(Vec3 s) {
    m_localScale = s;
    notifyTransformWritten();
}

Vec3 GameObject::position() const {
    if (!m_parent) return m_localPos;
    const Vec3 pp = m_parent->position();
    const Vec2 ps = m_parent->lossyScale();
    const Vec2 scaled{m_localPos.x * ps.x, m_localPos.y * ps.y};
    // Most parents are not turned: no sine and cosine for them.
    const float turn = m_parent->rotation();
    const Vec2 v = turn == 0 ? scaled : rotate(scaled, turn);
    return {pp.x + v.x, pp.y + v.y, pp.z + m_localPos.z};
}

namespace {
Vec3 toLocal(const GameObject* parent, Vec3 world) {
    if (!parent) return world;
    const Vec3 pp = parent->position();
    const Vec2 ps = parent->lossyScale();
    const Vec2 offset{world.x - pp.x, world.y - pp.y};
    const float turn = parent->rotation();
    const Vec2 v = turn == 0 ? offset : rotate(offset, -turn);
    return {ps.x != 0 ? v.x / ps.x : 0.f, ps.y != 0 ? v.y / ps.y : 0.f, world.z - pp.z};
}
}  // namespace

void GameObject::setPosition(Vec3 p) {
    m_localPos = toLocal(m_parent, p);
    notifyTransformWritten();
}

float GameObject::rotation() const { return m_parent ? m_parent->rotation() + m_localRot : m_localRot; }

void GameObject::setRotation(float degrees) {
    m_localRot = m_parent ? degrees - m_parent->rotation() : degrees;
    notifyTransformWritten();
}

Vec2 GameObject::lossyScale() const {
    Vec2 s{m_localScale.x, m_localScale.y};
    if (m_parent) {
        const Vec2 ps = m_parent->lossyScale();
        s = {s.x * ps.x, s.y * ps.y};
    }
    return s;
}

void GameObject::syncFromBody(Vec2 pos, float degrees) {
    const Vec3 cur = position();
    m_localPos = toLocal(m_parent, {pos.x, pos.y, cur.z});
    m_localRot = m_parent ? degrees - m_parent->rotation() : degrees;
}

GameObject& GameObject::child(size_t i) const {
    if (i >= m_children.size()) throw MissingObject("'" + path() + "' has no child " + std::to_string(i));
    return *m_children[i];
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* c : m_children)
        if (c->m_name == name && !c->m_destroyed) return c;
    return nullptr;
}

GameObject* GameObject::walk(std::string_view path) {
    GameObject* at = this;
    size_t pos = 0;
    while (at && pos <= path.size()) {
        const size_t slash = path.find('/', pos);
        const std::string_view part = path.substr(pos, slash == path.npos ? path.npos : slash - pos);
        if (part == "..")
            at = at->m_parent;
        else if (!part.empty() && part != ".")
            at = at->findChild(part);
        if (slash == path.npos) break;
        pos = slash + 1;
    }
    return at;
}

GameObject* GameObject::atPath(const std::vector<GameObject*>& roots, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (GameObject* r : roots)
        if (r->m_name == first && !r->m_destroyed)
            if (GameObject* found = r->walk(rest)) return found;
    return nullptr;
}

std::string GameObject::path() const { return m_parent ? m_parent->path() + "/" + m_name : m_name; }

Component& GameObject::addComponent(std::unique_ptr<Component> c) {
    c->m_object = this;
    c->m_index = uint32_t(m_components.size());
    if (m_components.size() < kTypesKept) m_types[m_components.size()] = &c->type();
    Component& ref = *c;
    m_components.push_back(std::move(c));
    ++s_componentsAdded;
    if (m_inScene && !m_destroyed) m_engine->registerComponent(ref);
    return ref;
}

// Descendants move with the object, so their bodies and colliders hear of it too.
void GameObject::notifyTransformWritten() {
    for (auto& c : m_components) c->onTransformWritten();
    for (GameObject* child : m_children) child->notifyTransformWritten();
}

}  // namespace bs
