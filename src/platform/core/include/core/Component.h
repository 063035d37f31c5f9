#pragma once
#include <cstdint>

#include "core/Ref.h"
#include "core/TypeInfo.h"

namespace bs {

class Behaviour;
class GameObject;

// Anything attached to a scene object: built-in parts (bodies, colliders,
// sprites, UI widgets) and the game's behaviours. Every type declares its
// fields once in its TypeInfo table.
class Component {
public:
    Component() = default;
    // A copy belongs to no object until the engine attaches it.
    Component(const Component&) {}
    // A component assigned from another takes its values and keeps its own
    // place: the engine resets recycled copies of a template this way.
    // It copies nothing, so assigning to itself is harmless.
    Component& operator=(const Component&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Component() = default;

    virtual const TypeInfo& type() const = 0;
    // This component as a behaviour (one that takes hooks), or null.
    virtual Behaviour* asBehaviour() { return nullptr; }

    GameObject& gameObject() const { return *m_object; }
    uint32_t index() const { return m_index; }

    // The object joined the live scene (never called for templates).
    virtual void onAttach() {}
    // The object became shown or hidden (self or an ancestor).
    virtual void onShown(bool /*shown*/) {}
    // Just before the object's memory is released.
    virtual void onRelease() {}
    // Code wrote the object's transform (a body follows it).
    virtual void onTransformWritten() {}
    // Built-ins add their top-level fields to the object's dump entry.
    virtual void dumpInto(Json& /*object*/) const {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* m_object = nullptr;
    uint32_t m_index = 0;
};

}  // namespace bs
