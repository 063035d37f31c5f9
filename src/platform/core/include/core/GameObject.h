#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Math.h"
#include "core/Component.h"
#include "core/Handle.h"
#include "core/Tag.h"

namespace bs {

class Engine;

// A scene object: name, tag, shown flag, transform, parent and ordered
// children, and its components. Owned by the engine; refer to it through
// ObjectRef, never through a pointer kept across frames.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Handle handle() const { return m_handle; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    Tag tag() const { return m_tag; }
    void setTag(Tag t);
    bool compareTag(Tag t) const { return m_tag == t; }

    // Own flag, and whether it and every ancestor are active.
    bool activeSelf() const { return m_activeSelf; }
    bool shown() const { return m_shown && !m_destroyed; }
    void setActive(bool active);
    bool destroyed() const { return m_destroyed; }
    // A template or a scene still loading: not part of the live scene.
    bool inScene() const { return m_inScene; }

    // Local transform, relative to the parent.
    Vec3 localPosition() const { return m_localPos; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return m_localRot; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 s);

    // World transform.
    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const;
    // Sets world transform values without telling the components (physics
    // writes back what the body did).
    void syncFromBody(Vec2 pos, float degrees);

    GameObject* parent() const { return m_parent; }
    size_t childCount() const { return m_children.size(); }
    // The child at index i; raises MissingObject when there is none.
    GameObject& child(size_t i) const;
    const std::vector<GameObject*>& children() const { return m_children; }
    // The first child of that name that is not destroyed.
    GameObject* findChild(std::string_view name) const;
    // The object at a "/"-separated path below this one; ".." is the parent,
    // "." and empty parts this one. Null when a step is missing.
    GameObject* walk(std::string_view path);
    // The first object at a path whose first part names one of roots.
    static GameObject* atPath(const std::vector<GameObject*>& roots, std::string_view path);
    // "/"-separated path from the scene root, for messages and the dump.
    std::string path() const;

    // Counts every component ever added to any object: what was derived from
    // an object's components is still true while this has not moved.
    static uint64_t componentsAdded() { return s_componentsAdded; }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    template <class T>
    T* get() const {
        // A final type matches only its own TypeInfo: the kept types answer
        // without visiting each component (a cache miss apiece).
        if constexpr (std::is_final_v<T> && requires { T::typeInfo(); }) {
            const TypeInfo* want = &T::typeInfo();
            const size_t kept = std::min(m_components.size(), kTypesKept);
            for (size_t i = 0; i < kept; ++i)
                if (m_types[i] == want) return static_cast<T*>(m_components[i].get());
            for (size_t i = kept; i < m_components.size(); ++i)
                if (&m_components[i]->type() == want) return static_cast<T*>(m_components[i].get());
            return nullptr;
        } else {
            for (auto& c : m_components) {
                // The exact type first: a compare where a cast walks the class tree.
                if constexpr (requires { T::typeInfo(); })
                    if (&c->type() == &T::typeInfo()) return static_cast<T*>(c.get());
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            }
            return nullptr;
        }
    }
    // Like get, but a missing component raises MissingObject.
    template <class T>
    T& require() const {
        if (T* t = get<T>()) return *t;
        throwMissing(m_handle, typeid(T).name());
    }
    template <class T>
    T& add() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }
    Component& addComponent(std::unique_ptr<Component> c);

    Engine& engine() const { return *m_engine; }
    uint64_t creationOrder() const { return m_seq; }

private:
    static inline uint64_t s_componentsAdded = 1;
    friend class Engine;
    GameObject(Engine& e, Handle h, uint64_t seq) : m_engine(&e), m_handle(h), m_seq(seq) {}
    void notifyTransformWritten();

    Engine* m_engine;
    Handle m_handle;
    uint64_t m_seq;
    std::string m_name;
    Tag m_tag;
    bool m_activeSelf = true;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_inScene = false;
    bool m_kept = false;
    bool m_releasing = false;
    bool m_spare = false;  // released, kept whole for the next copy of its template
    uint32_t m_pool = 0;   // 1 + the copy pool of the template it was copied from, or 0
    Vec3 m_localPos;
    float m_localRot = 0;
    Vec3 m_localScale{1, 1, 1};
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    // The first components' types side by side, held inline (no allocation).
    static constexpr size_t kTypesKept = 8;
    std::array<const TypeInfo*, kTypesKept> m_types{};
};

template <class T>
Ref<T>::Ref(const T& c) : m_handle(c.gameObject().handle()), m_index(c.index()) {}

}  // namespace bs
