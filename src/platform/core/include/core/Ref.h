#pragma once
#include <cstdint>
#include <string>

#include "base/Errors.h"
#include "core/Handle.h"

namespace bs {

class GameObject;
class Component;
template <class T>
struct FieldTraits;

// The live object a handle designates, or null (dead, destroyed or unset).
GameObject* liveObject(Handle h);
Component* componentAt(GameObject& o, uint32_t index);
[[noreturn]] void throwMissing(Handle h, const char* what);

// A reference to a scene object that cannot dangle: dereferencing a dead or
// unset reference raises MissingObject.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Handle h) : m_handle(h) {}
    ObjectRef(const GameObject& o);

    GameObject* get() const { return liveObject(m_handle); }
    GameObject& operator*() const {
        if (GameObject* o = get()) return *o;
        throwMissing(m_handle, "object");
    }
    GameObject* operator->() const { return &**this; }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    Handle handle() const { return m_handle; }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

private:
    // Loading and copying point references in place.
    friend struct FieldTraits<ObjectRef>;
    Handle m_handle;
};

// A reference to one component (or behaviour) of a scene object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(Handle h, uint32_t index) : m_handle(h), m_index(index) {}
    Ref(const T& c);

    T* get() const {
        GameObject* o = liveObject(m_handle);
        return o ? static_cast<T*>(componentAt(*o, m_index)) : nullptr;
    }
    T& operator*() const {
        if (T* c = get()) return *c;
        throwMissing(m_handle, "component");
    }
    T* operator->() const { return &**this; }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    ObjectRef object() const { return ObjectRef(m_handle); }
    Handle handle() const { return m_handle; }

private:
    friend struct FieldTraits<Ref<T>>;
    Handle m_handle;
    uint32_t m_index = 0;
};

}  // namespace bs
