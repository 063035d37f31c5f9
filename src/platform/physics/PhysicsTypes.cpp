// The tables of the built-in physics components and their field types.
#include "physics/PhysicsTypes.h"

#include <cmath>

#include "core/Describe.h"
#include "core/Registry.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"

namespace bs {

const TypeInfo& Body::typeInfo() {
    static const TypeInfo t = describe<Body>("Body")
                                  .field<&Body::m_type>("bodyType")
                                  .field<&Body::m_mass>("mass")
                                  .field<&Body::m_gravityScale>("gravityScale")
                                  .field<&Body::m_linearDamping>("linearDamping")
                                  .field<&Body::m_angularDamping>("angularDamping")
                                  .field<&Body::m_freezeRotation>("freezeRotation")
                                  .field<&Body::m_allowSleep>("allowSleep")
                                  .field<&Body::m_bullet>("bullet")
                                  .field<&Body::m_velocity>("velocity")
                                  .field<&Body::m_angularVelocity>("angularVelocity");
    return t;
}

const TypeInfo& BoxCollider::typeInfo() {
    static const TypeInfo t = describe<BoxCollider>("BoxCollider")
                                  .field<&BoxCollider::m_size>("size")
                                  .field<&BoxCollider::m_offset>("offset")
                                  .field<&BoxCollider::m_trigger>("isTrigger")
                                  .field<&BoxCollider::m_enabled>("enabled")
                                  .field<&BoxCollider::m_friction>("friction")
                                  .field<&BoxCollider::m_restitution>("restitution")
                                  .field<&BoxCollider::m_density>("density")
                                  .field<&BoxCollider::m_filterGroup>("filterGroup")
                                  .field<&BoxCollider::m_filterCategory>("filterCategory")
                                  .field<&BoxCollider::m_filterMask>("filterMask");
    return t;
}

namespace {
constexpr EnumName<BodyType> kBodyTypeNames[] = {
    {BodyType::Dynamic, "dynamic"}, {BodyType::Kinematic, "kinematic"}, {BodyType::Static, "static"}};
}  // namespace

void FieldTraits<BodyType>::load(BodyType& v, const Json& j, LoadContext& c) { loadNamed(v, j, c, kBodyTypeNames); }

Json FieldTraits<BodyType>::dump(BodyType v) { return dumpNamed(v, kBodyTypeNames); }

void FieldTraits<Amount>::load(Amount& v, const Json& j, LoadContext& c) {
    const float f = loadNumber(j, c);
    if (!std::isfinite(f) || f < 0) c.fail("expected a number of zero or more");
    v.value = f;
}

Json FieldTraits<Amount>::dump(Amount v) { return v.value; }

void FieldTraits<Extent>::load(Extent& v, const Json& j, LoadContext& c) {
    const Vec3 s = loadVec(j, c, 2, 2);
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.x <= 0 || s.y <= 0)
        c.fail("expected [width, height], both greater than zero");
    v.value = {s.x, s.y};
}

Json FieldTraits<Extent>::dump(Extent v) { return Json::array({v.value.x, v.value.y}); }

void registerPhysicsTypes(Registry& r) {
    r.add<Body>();
    r.add<BoxCollider>();
}

}  // namespace bs
