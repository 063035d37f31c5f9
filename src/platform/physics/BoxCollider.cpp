#include "physics/BoxCollider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "physics/Physics.h"

namespace bs {
namespace {
constexpr double kPi = 3.14159265358979323846;
// Box2D aborts on a polygon without area; a vanishing box keeps this much.
constexpr float kMinHalfExtent = 0.001f;

float toRadians(float degrees) { return float(double(degrees) * kPi / 180.0); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Wakes the bodies that overlap a static body's boxes: Box2D only looks
// at contacts of awake bodies, so a sleeping one would miss a box that
// appears or moves onto it.
void wakeAround(b2World& world, b2Body* body) {
    struct Waker : b2QueryCallback {
        b2Body* self = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() != self) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = body;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        world.QueryAABB(&waker, box);
    }
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}
}  // namespace

BoxCollider::BoxCollider() {
    // Room made with the collider, not in the frame it joins or first touches.
    m_contacts.reserve(kContactsReserved);
    m_hooks.reserve(4);
}

BoxCollider::BoxCollider(const BoxCollider& o) : BoxCollider() { takeSceneValues(o); }

BoxCollider& BoxCollider::operator=(const BoxCollider& o) {
    if (this == &o || m_physics) return *this;
    Component::operator=(o);
    takeSceneValues(o);
    m_id = 0;
    m_fixture = nullptr;
    m_staticBody = nullptr;
    m_owner = nullptr;
    m_box = Box{};
    m_parentSeen = nullptr;
    m_contacts.clear();
    m_hooks.clear();
    m_hooksSeen = 0;
    m_hookBits = 0;
    return *this;
}

void BoxCollider::takeSceneValues(const BoxCollider& o) {
    m_size = o.m_size;
    m_offset = o.m_offset;
    m_trigger = o.m_trigger;
    m_enabled = o.m_enabled;
    m_friction = o.m_friction;
    m_restitution = o.m_restitution;
    m_density = o.m_density;
    m_filterGroup = o.m_filterGroup;
    m_filterCategory = o.m_filterCategory;
    m_filterMask = o.m_filterMask;
}

BoxCollider::~BoxCollider() = default;

// ---------------------------------------------------------------- lifecycle

void BoxCollider::onAttach() {
    if (m_physics) return;
    m_physics = &gameObject().engine().physics();
    m_id = m_physics->nextColliderId();
}

void BoxCollider::onShown(bool) { refresh(); }

void BoxCollider::onRelease() {
    unbind();
    m_physics = nullptr;
}

bool BoxCollider::wanted() const { return m_physics && m_enabled && gameObject().shown(); }

void BoxCollider::refresh() {
    const bool want = wanted();
    if (want && !m_fixture)
        bind();
    else if (!want && m_fixture)
        unbind();
}

void BoxCollider::bind() {
    GameObject& o = gameObject();
    b2World& world = m_physics->world();
    Body* owner = nearestBody();
    b2Body* target = owner ? owner->ensureBody() : nullptr;
    if (!target) {
        owner = nullptr;
        const Vec3 p = o.position();
        const float degrees = o.rotation();
        b2BodyDef d;
        d.type = b2_staticBody;
        d.position.Set(std::isfinite(p.x) ? p.x : 0, std::isfinite(p.y) ? p.y : 0);
        d.angle = std::isfinite(degrees) ? toRadians(degrees) : 0;
        m_staticBody = world.CreateBody(&d);
        target = m_staticBody;
    }
    m_owner = owner;
    m_box = box();
    b2PolygonShape shape;
    shape.SetAsBox(m_box.hx, m_box.hy, b2Vec2(m_box.center.x, m_box.center.y), m_box.angle);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = m_density.value;
    fd.friction = m_friction.value;
    fd.restitution = m_restitution.value;
    fd.isSensor = m_trigger;
    fd.filter.groupIndex = int16_t(std::clamp(m_filterGroup, -32768, 32767));
    fd.filter.categoryBits = uint16_t(std::clamp(m_filterCategory, 0, 0xffff));
    fd.filter.maskBits = uint16_t(std::clamp(m_filterMask, 0, 0xffff));
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_fixture = target->CreateFixture(&fd);
    m_parentSeen = o.parent();
    hooks();
    if (owner) {
        owner->m_colliders.push_back(this);
        owner->massChanged();
        target->SetAwake(true);
    } else {
        wakeAround(world, target);
    }
}

void BoxCollider::unbind() {
    // Box2D ends the fixture's contacts here; the listener records the ends.
    if (m_staticBody) {
        m_physics->world().DestroyBody(m_staticBody);
        m_staticBody = nullptr;
    } else if (m_fixture) {
        m_fixture->GetBody()->DestroyFixture(m_fixture);
    }
    m_fixture = nullptr;
    if (m_owner) {
        auto& list = m_owner->m_colliders;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        m_owner->massChanged();
        m_owner = nullptr;
    }
}

Body* BoxCollider::nearestBody() const {
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (Body* b = g->get<Body>(); b && b->live()) return b;
    return nullptr;
}

void BoxCollider::rebind() {
    unbind();
    refresh();
}

BoxCollider::Box BoxCollider::box() const {
    const GameObject& o = gameObject();
    const Vec2 s = o.lossyScale();
    Box b;
    b.hx = std::max(std::abs(m_size.value.x * s.x) * 0.5f, kMinHalfExtent);
    b.hy = std::max(std::abs(m_size.value.y * s.y) * 0.5f, kMinHalfExtent);
    if (!std::isfinite(b.hx)) b.hx = kMinHalfExtent;
    if (!std::isfinite(b.hy)) b.hy = kMinHalfExtent;
    const Vec2 offset{m_offset.x * s.x, m_offset.y * s.y};
    const GameObject* bodyObject = m_owner ? &m_owner->gameObject() : nullptr;
    if (!bodyObject || bodyObject == &o) {
        b.center = offset;
    } else {
        // On a descendant of the body's object: the box in the body's frame.
        const Vec3 cp = o.position();
        const Vec3 bp = bodyObject->position();
        const float cr = o.rotation();
        const float br = bodyObject->rotation();
        const Vec2 world = Vec2{cp.x, cp.y} + rotate(offset, cr);
        b.center = rotate(world - Vec2{bp.x, bp.y}, -br);
        b.angle = toRadians(cr - br);
    }
    if (!finite(b.center)) b.center = {};
    if (!std::isfinite(b.angle)) b.angle = 0;
    return b;
}

void BoxCollider::reshape() {
    if (!m_fixture) return;
    const Box b = box();
    if (b == m_box) return;
    m_box = b;
    // Box2D lets a shape change in place when its vertex count stays; the
    // contacts live on, so an overlap does not end and begin again.
    static_cast<b2PolygonShape*>(m_fixture->GetShape())->SetAsBox(b.hx, b.hy, b2Vec2(b.center.x, b.center.y), b.angle);
    b2Body* body = m_fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase boxes
    if (m_owner) {
        m_owner->massChanged();
        body->SetAwake(true);
    } else {
        wakeAround(m_physics->world(), body);
    }
}

void BoxCollider::moveStaticBody() {
    const GameObject& o = gameObject();
    const Vec3 p = o.position();
    const float degrees = o.rotation();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(degrees)) return;
    wakeAround(m_physics->world(), m_staticBody);  // what rested on it
    m_staticBody->SetTransform(b2Vec2(p.x, p.y), toRadians(degrees));
    wakeAround(m_physics->world(), m_staticBody);  // what it moved onto
}

void BoxCollider::onTransformWritten() {
    if (!m_fixture) return;  // templates, objects still loading, not in physics
    GameObject& o = gameObject();
    if (o.parent() != m_parentSeen) {
        // Re-parented: it, and colliders below it, may belong to another body now.
        m_parentSeen = o.parent();
        auto walk = [](auto& self, GameObject& g) -> void {
            for (const auto& c : g.components())
                if (&c->type() == &BoxCollider::typeInfo()) {
                    auto* bc = static_cast<BoxCollider*>(c.get());
                    if (bc->m_fixture && bc->nearestBody() != bc->m_owner) bc->rebind();
                }
            for (GameObject* ch : g.children()) self(self, *ch);
        };
        walk(walk, o);
        if (!m_fixture) return;
    }
    if (m_staticBody) moveStaticBody();
    reshape();
}

const std::vector<Behaviour*>& BoxCollider::hooks() {
    const auto& comps = gameObject().components();
    if (comps.size() != m_hooksSeen) {
        m_hooks.clear();
        m_hookBits = 0;
        for (const auto& c : comps)
            if (Behaviour* b = c->asBehaviour()) {
                m_hooks.push_back(b);
                m_hookBits |= b->type().hooks;
            }
        m_hooksSeen = comps.size();
    }
    return m_hooks;
}

// ---------------------------------------------------------------- settings

void BoxCollider::setSize(Vec2 s) {
    if (!finite(s)) return;
    m_size.value = {std::abs(s.x), std::abs(s.y)};
    reshape();
}

void BoxCollider::setTrigger(bool on) {
    if (on == m_trigger) return;
    m_trigger = on;
    // A new fixture: contacts end now and begin again as the other kind.
    if (m_fixture) rebind();
}

void BoxCollider::setFilterGroup(int group) {
    if (group == m_filterGroup) return;
    m_filterGroup = group;
    if (m_fixture) rebind();
}

void BoxCollider::setFilterCategory(int bits) {
    if (bits == m_filterCategory) return;
    m_filterCategory = bits;
    if (m_fixture) rebind();
}

void BoxCollider::setFilterMask(int bits) {
    if (bits == m_filterMask) return;
    m_filterMask = bits;
    if (m_fixture) rebind();
}

void BoxCollider::setEnabled(bool on) {
    m_enabled = on;
    refresh();
}

}  // namespace bs
