#include "physics/Body.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/Printable.h"
#include "core/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"

namespace bs {
namespace {
constexpr double kPi = 3.14159265358979323846;
float toRadians(float degrees) { return float(double(degrees) * kPi / 180.0); }
float toDegrees(float radians) { return float(double(radians) * 180.0 / kPi); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

b2BodyType toBox2D(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

Body::Body(const Body& o) : Component(o) {
    takeSceneValues(o);
    m_colliders.reserve(4);  // room made with the copy, not in a frame's step
}

Body& Body::operator=(const Body& o) {
    if (this == &o || m_physics) return *this;
    Component::operator=(o);
    takeSceneValues(o);
    m_body = nullptr;
    m_colliders.clear();
    m_scaleSeen = {1, 1};
    m_parentSeen = nullptr;
    m_wasAwake = false;
    m_angleSeen = m_degreesSeen = 0;
    return *this;
}

// A live source gives its body's current motion.
void Body::takeSceneValues(const Body& o) {
    m_type = o.m_type;
    m_gravityScale = o.m_gravityScale;
    m_mass = o.m_mass;
    m_linearDamping = o.m_linearDamping;
    m_angularDamping = o.m_angularDamping;
    m_freezeRotation = o.m_freezeRotation;
    m_allowSleep = o.m_allowSleep;
    m_bullet = o.m_bullet;
    m_velocity = o.velocity();
    m_angularVelocity = o.angularVelocity();
}

Body::~Body() = default;

// ---------------------------------------------------------------- lifecycle

void Body::onAttach() {
    if (m_physics) return;
    GameObject& o = gameObject();
    if (o.get<Body>() != this) {
        std::fprintf(stderr, "blockstep: '%s' has more than one Body; only the first one moves it\n",
                     printable(o.path()).c_str());
        return;
    }
    m_physics = &o.engine().physics();
    m_physics->addBody(*this);
}

b2Body* Body::ensureBody() {
    if (m_body || !m_physics || !gameObject().shown()) return m_body;
    GameObject& o = gameObject();
    const Vec3 p = o.position();
    const float degrees = o.rotation();
    b2BodyDef d;
    d.type = toBox2D(m_type);
    d.position.Set(finiteOr(p.x, 0), finiteOr(p.y, 0));
    m_degreesSeen = finiteOr(degrees, 0);
    m_angleSeen = toRadians(m_degreesSeen);
    d.angle = m_angleSeen;
    if (m_type != BodyType::Static) {
        // A static body with a velocity would push what rests on it.
        d.linearVelocity.Set(finiteOr(m_velocity.x, 0), finiteOr(m_velocity.y, 0));
        d.angularVelocity = m_freezeRotation ? 0.f : toRadians(finiteOr(m_angularVelocity, 0));
    }
    d.linearDamping = m_linearDamping.value;
    d.angularDamping = m_angularDamping.value;
    d.gravityScale = finiteOr(m_gravityScale, 1);
    d.allowSleep = m_allowSleep;
    d.awake = true;
    d.fixedRotation = m_freezeRotation;
    d.bullet = m_bullet;
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = m_physics->world().CreateBody(&d);
    m_physics->bodiesChanged();
    m_scaleSeen = o.lossyScale();
    m_wasAwake = true;
    massChanged();
    return m_body;
}

void Body::onShown(bool shown) {
    if (!m_physics) return;
    if (shown) {
        const bool existed = m_body != nullptr;
        ensureBody();
        if (existed) {
            // It may have been moved while hidden.
            GameObject& o = gameObject();
            const Vec3 p = o.position();
            m_degreesSeen = o.rotation();
            m_angleSeen = toRadians(m_degreesSeen);
            m_body->SetTransform(b2Vec2(p.x, p.y), m_angleSeen);
            m_body->SetEnabled(true);
            m_body->SetAwake(true);
            m_wasAwake = true;
        }
        adoptColliders();
    } else if (m_body) {
        // Ends every contact of its fixtures at once.
        m_body->SetEnabled(false);
    }
}

void Body::onRelease() {
    if (!m_physics) return;
    // Colliders let go first, so Box2D never frees a fixture behind their back.
    while (!m_colliders.empty()) m_colliders.back()->unbind();
    if (m_body) {
        keepState();
        m_physics->world().DestroyBody(m_body);
        m_body = nullptr;
    }
    m_physics->removeBody(*this);
    m_physics = nullptr;
}

void Body::keepState() {
    if (!m_body) return;
    const b2Vec2 v = m_body->GetLinearVelocity();
    m_velocity = {v.x, v.y};
    m_angularVelocity = toDegrees(m_body->GetAngularVelocity());
}

void Body::onTransformWritten() {
    if (!m_body) return;  // templates, objects still loading, never shown
    GameObject& o = gameObject();
    const Vec3 p = o.position();
    const float degrees = o.rotation();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(degrees)) return;
    if (degrees != m_degreesSeen) {
        m_degreesSeen = degrees;
        m_angleSeen = toRadians(degrees);
    }
    m_body->SetTransform(b2Vec2(p.x, p.y), m_angleSeen);
    m_body->SetAwake(true);  // Box2D leaves a moved body asleep
    m_wasAwake = true;
    const Vec2 s = o.lossyScale();
    if (!(s == m_scaleSeen)) {
        m_scaleSeen = s;
        reshapeColliders();
    }
}

void Body::adoptColliders() {
    // Colliders below that were static, or on a body further up, move here.
    auto walk = [&](auto& self, GameObject& g) -> void {
        if (&g != &gameObject() && g.get<Body>()) return;
        for (const auto& c : g.components())
            if (&c->type() == &BoxCollider::typeInfo()) {
                auto* bc = static_cast<BoxCollider*>(c.get());
                if (bc->m_fixture && bc->m_owner != this) bc->rebind();
            }
        for (GameObject* ch : g.children()) self(self, *ch);
    };
    walk(walk, gameObject());
}

void Body::reshapeColliders() {
    for (size_t i = 0; i < m_colliders.size(); ++i) m_colliders[i]->reshape();
}

void Body::massChanged() {
    if (!m_body || m_body->GetType() != b2_dynamicBody) return;
    m_body->ResetMassData();
    b2MassData md;
    m_body->GetMassData(&md);
    // The scene's mass, spread as the colliders' densities spread it; a body
    // with no density at all weighs 1, or Box2D would let gravity pass it by.
    const float want = m_mass.value > 0 ? m_mass.value : md.mass > 0 ? md.mass : 1.f;
    if (want == md.mass) return;
    if (md.mass > 0) {
        md.I *= want / md.mass;
    } else {
        md.I = 0;
        md.center.SetZero();
    }
    md.mass = want;
    m_body->SetMassData(&md);
}

void Body::dumpInto(Json& object) const {
    const Vec2 v = velocity();
    object["velocity"] = Json::array({v.x, v.y});
    object["gravityScale"] = m_gravityScale;
}

// ---------------------------------------------------------------- state

void Body::setBodyType(BodyType t) {
    if (t == m_type) return;
    m_type = t;
    if (t == BodyType::Static) {
        m_velocity = {};
        m_angularVelocity = 0;
    }
    if (m_physics) m_physics->bodiesChanged();
    if (!m_body) return;
    m_body->SetType(toBox2D(t));
    massChanged();
    m_body->SetAwake(true);
}

Vec2 Body::velocity() const {
    if (m_body) {
        const b2Vec2 v = m_body->GetLinearVelocity();
        return {v.x, v.y};
    }
    return m_velocity;
}

void Body::setVelocity(Vec2 v) {
    if (!finite(v) || m_type == BodyType::Static) return;
    m_velocity = v;
    if (m_body) m_body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Body::addVelocity(Vec2 dv) { setVelocity(velocity() + dv); }

float Body::angularVelocity() const { return m_body ? toDegrees(m_body->GetAngularVelocity()) : m_angularVelocity; }

void Body::setGravityScale(float s) {
    if (!std::isfinite(s) || s == m_gravityScale) return;
    m_gravityScale = s;
    if (!m_body) return;
    m_body->SetGravityScale(s);
    // A body asleep under the old pull must feel the new one.
    m_body->SetAwake(true);
}

void Body::setFreezeRotation(bool on) {
    if (on == m_freezeRotation) return;
    m_freezeRotation = on;
    if (on) m_angularVelocity = 0;
    if (!m_body) return;
    m_body->SetFixedRotation(on);  // resets the mass data
    massChanged();
    m_body->SetAwake(true);
}

float Body::mass() const {
    if (m_body && m_body->GetType() == b2_dynamicBody) return m_body->GetMass();
    return m_mass.value;
}

void Body::setSleepingAllowed(bool on) {
    m_allowSleep = on;
    if (m_body) m_body->SetSleepingAllowed(on);
}

bool Body::awake() const { return m_body && m_body->IsAwake(); }

void Body::sleep() {
    if (m_body) m_body->SetAwake(false);
}

Vec2 Body::position() const {
    if (m_body) {
        const b2Vec2 p = m_body->GetPosition();
        return {p.x, p.y};
    }
    const Vec3 p = gameObject().position();
    return {p.x, p.y};
}

void Body::setPosition(Vec2 p) {
    if (!finite(p)) return;
    GameObject& o = gameObject();
    o.setPosition({p.x, p.y, o.position().z});
}

float Body::rotation() const { return m_body ? m_degreesSeen : gameObject().rotation(); }

void Body::setRotation(float degrees) {
    if (std::isfinite(degrees)) gameObject().setRotation(degrees);
}

}  // namespace bs
