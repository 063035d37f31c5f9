#pragma once
#include <vector>

#include "base/Math.h"
#include "core/Component.h"

class b2Body;

namespace bs {

class BoxCollider;
class Physics;
template <class V>
struct FieldTraits;

enum class BodyType { Dynamic, Kinematic, Static };

// A scene number that must be finite and not negative (mass, damping,
// friction, density): Box2D aborts on anything else.
struct Amount {
    float value = 0;
};

// A physics body over Box2D. After each physics step the object takes the
// body's position and rotation; a write to the object's transform moves the
// body and wakes it. The box colliders on the object, and on descendants that
// have no body of their own, belong to it. One body per object: a second one
// on the same object does nothing.
class Body final : public Component {
public:
    BS_TYPE()
    Body() = default;
    Body(const Body& o);
    // Only on a body out of the scene (a recycled copy): the other's scene
    // values, and the run time of a fresh copy, keeping its lists' room.
    Body& operator=(const Body& o);
    ~Body() override;

    BodyType bodyType() const { return m_type; }
    void setBodyType(BodyType t);

    // Velocity of the centre of mass, units per second. A write is exact: it
    // reads back as written until the next step.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    void addVelocity(Vec2 dv);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;

    float gravityScale() const { return m_gravityScale; }
    void setGravityScale(float s);
    bool freezeRotation() const { return m_freezeRotation; }
    void setFreezeRotation(bool on);
    // The mass Box2D uses; the scene's "mass", or from the colliders' density when that is 0.
    float mass() const;
    float linearDamping() const { return m_linearDamping.value; }
    float angularDamping() const { return m_angularDamping.value; }
    bool sleepingAllowed() const { return m_allowSleep; }
    void setSleepingAllowed(bool on);
    bool bullet() const { return m_bullet; }

    bool awake() const;
    void sleep();

    // The object's world position and rotation (degrees); writing them moves
    // the object (its depth is kept) and so the body, and wakes it.
    Vec2 position() const;
    void setPosition(Vec2 p);
    float rotation() const;
    void setRotation(float degrees);

    void onAttach() override;
    void onShown(bool shown) override;
    void onRelease() override;
    void onTransformWritten() override;
    void dumpInto(Json& object) const override;

private:
    friend class BoxCollider;
    friend class Physics;

    bool live() const { return m_physics != nullptr; }
    b2Body* ensureBody();
    void adoptColliders();
    void massChanged();
    void reshapeColliders();
    void keepState();
    void takeSceneValues(const Body& o);

    // Scene values.
    BodyType m_type = BodyType::Dynamic;
    float m_gravityScale = 1;
    Amount m_mass{0};
    Amount m_linearDamping{0};
    Amount m_angularDamping{0};
    bool m_freezeRotation = false;
    bool m_allowSleep = true;
    bool m_bullet = false;
    Vec2 m_velocity;              // kept here while there is no Box2D body
    float m_angularVelocity = 0;  // degrees per second

    // Run time.
    Physics* m_physics = nullptr;  // set while attached to the live scene
    b2Body* m_body = nullptr;
    std::vector<BoxCollider*> m_colliders;  // bound to m_body, in binding order
    Vec2 m_scaleSeen{1, 1};
    GameObject* m_parentSeen = nullptr;
    bool m_wasAwake = false;
    // The last angle exchanged with Box2D and the degrees it came from, so an
    // unchanged angle gives back exactly the rotation that was written.
    float m_angleSeen = 0;
    float m_degreesSeen = 0;
};

template <>
struct FieldTraits<BodyType> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr bool isRef = false;
    static void load(BodyType& v, const Json& j, LoadContext& c);
    static Json dump(BodyType v);
};

template <>
struct FieldTraits<Amount> {
    static constexpr FieldKind kind = FieldKind::Float;
    static constexpr bool isRef = false;
    static void load(Amount& v, const Json& j, LoadContext& c);
    static Json dump(Amount v);
};

}  // namespace bs
