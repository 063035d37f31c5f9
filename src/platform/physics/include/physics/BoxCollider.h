#pragma once
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "core/Component.h"
#include "physics/Body.h"

class b2Body;
class b2Fixture;

namespace bs {

class Behaviour;

// A box size in a scene file: both sides finite and greater than zero.
struct Extent {
    Vec2 value{1, 1};
};

// A box collider: a solid box or a trigger, scaled by the object's scale,
// centred at offset. It belongs to the nearest body on its object or an
// ancestor and moves with it; with no body it is static. It takes part in
// physics only while it is enabled and its object is shown.
class BoxCollider final : public Component {
public:
    BS_TYPE()
    BoxCollider();
    BoxCollider(const BoxCollider& o);
    // Only on a collider out of the scene (a recycled copy): the other's scene
    // values, and the run time of a fresh copy, keeping its lists' room.
    BoxCollider& operator=(const BoxCollider& o);
    ~BoxCollider() override;

    Vec2 size() const { return m_size.value; }
    void setSize(Vec2 s);
    Vec2 offset() const { return m_offset; }
    bool isTrigger() const { return m_trigger; }
    void setTrigger(bool on);
    int filterGroup() const { return m_filterGroup; }
    int filterCategory() const { return m_filterCategory; }
    void setFilterCategory(int bits);
    int filterMask() const { return m_filterMask; }
    void setFilterMask(int bits);
    void setFilterGroup(int group);
    // Disabling ends the collider's overlaps and contacts.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    float friction() const { return m_friction.value; }
    float restitution() const { return m_restitution.value; }
    float density() const { return m_density.value; }

    // The body the collider moves with; null when it is static or not in physics.
    Body* body() const { return m_owner; }
    // Whether it currently takes part in physics.
    bool inPhysics() const { return m_fixture != nullptr; }

    void onAttach() override;
    void onShown(bool shown) override;
    void onRelease() override;
    void onTransformWritten() override;

private:
    friend class Body;
    friend class Physics;

    struct Box {
        float hx = 0, hy = 0;
        Vec2 center;
        float angle = 0;  // radians, in the body's frame
        friend bool operator==(const Box&, const Box&) = default;
    };

    bool wanted() const;
    void refresh();
    void bind();
    void unbind();
    void rebind();
    Body* nearestBody() const;
    Box box() const;
    void reshape();
    void moveStaticBody();
    void takeSceneValues(const BoxCollider& o);
    // The behaviours on this object, refreshed when components were added.
    const std::vector<Behaviour*>& hooks();

    // Scene values.
    Extent m_size;
    Vec2 m_offset;
    bool m_trigger = false;
    bool m_enabled = true;
    Amount m_friction{0.4f};
    Amount m_restitution{0};
    Amount m_density{1};
    // Colliders that share a negative group never touch each other (Box2D's
    // group index): sensors that can never matter to each other skip the
    // overlap tests.
    int m_filterGroup = 0;
    // Box2D's category and mask bits: two colliders meet only when each one's
    // category is in the other's mask. A trigger whose behaviour reacts to
    // some kinds of collider only leaves the others out of its mask.
    int m_filterCategory = 0x0001;
    int m_filterMask = 0xffff;

    // Run time.
    Physics* m_physics = nullptr;  // set while attached to the live scene
    uint64_t m_id = 0;             // attach order: orders the two sides of a contact
    b2Fixture* m_fixture = nullptr;
    b2Body* m_staticBody = nullptr;  // its own Box2D body when no Body owns it
    Body* m_owner = nullptr;
    Box m_box;
    GameObject* m_parentSeen = nullptr;
    static constexpr size_t kContactsReserved = 16;
    std::vector<uint32_t> m_contacts;  // records of its touching contacts
    std::vector<Behaviour*> m_hooks;
    unsigned m_hookBits = 0;  // the HookBits of m_hooks together
    size_t m_hooksSeen = 0;
};

template <>
struct FieldTraits<Extent> {
    static constexpr FieldKind kind = FieldKind::Vec2;
    static constexpr bool isRef = false;
    static void load(Extent& v, const Json& j, LoadContext& c);
    static Json dump(Extent v);
};

}  // namespace bs
