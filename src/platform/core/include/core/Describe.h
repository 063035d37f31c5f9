#pragma once
// Builds a component type's table. Include only from the .cpp that defines a
// type's typeInfo():
//
//   const bs::TypeInfo& Foo::typeInfo() {
//       static const bs::TypeInfo t = bs::describe<Foo>("Foo")
//           .field<&Foo::speed>("speed")
//           .action<&Foo::jump>("jump");
//       return t;
//   }
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/Behaviour.h"
#include "core/FieldTraits.h"

namespace bs {

// A hook the class does not declare (nor any base between it and Behaviour)
// is found in Behaviour itself, so its member pointer names Behaviour.
template <class T>
constexpr unsigned overriddenHooks() {
    using Plain = void (Behaviour::*)();
    using WithOther = void (Behaviour::*)(GameObject&);
    unsigned bits = 0;
    if (!std::is_same_v<decltype(&T::onFixedStep), Plain>) bits |= kHookFixedStep;
    if (!std::is_same_v<decltype(&T::onFrame), Plain>) bits |= kHookFrame;
    if (!std::is_same_v<decltype(&T::onCollisionStay), WithOther>) bits |= kHookCollisionStay;
    return bits;
}

template <class T>
class Describe {
public:
    explicit Describe(std::string name) {
        m_info.name = std::move(name);
        m_info.listedAsBehaviour = std::is_base_of_v<Behaviour, T>;
        if constexpr (std::is_base_of_v<Behaviour, T>) m_info.hooks = overriddenHooks<T>();
        m_info.create = []() -> Component* { return new T(); };
        m_info.clone = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
        if constexpr (std::is_copy_assignable_v<T>)
            m_info.assign = [](Component& to, const Component& from) {
                static_cast<T&>(to) = static_cast<const T&>(from);
            };
    }

    template <auto M>
    Describe&& field(const char* name) && {
        using V = std::remove_cvref_t<decltype(std::declval<T&>().*M)>;
        using Tr = FieldTraits<V>;
        FieldInfo f;
        f.name = name;
        f.kind = Tr::kind;
        f.load = [](Component& c, const Json& j, LoadContext& ctx) { Tr::load(static_cast<T&>(c).*M, j, ctx); };
        f.dump = [](const Component& c) -> Json { return Tr::dump(static_cast<const T&>(c).*M); };
        if constexpr (Tr::isRef)
            f.remap = [](Component& c, const RemapTable& r) { Tr::remap(static_cast<T&>(c).*M, r); };
        else
            f.remap = nullptr;
        m_info.fields.push_back(std::move(f));
        return std::move(*this);
    }

    template <auto M>
    Describe&& action(const char* name) && {
        ActionInfo a;
        a.name = name;
        if constexpr (std::is_invocable_v<decltype(M), T&, int>) {
            a.takesInt = true;
            a.invoke = [](Component& c, int arg) { (static_cast<T&>(c).*M)(arg); };
        } else {
            a.takesInt = false;
            a.invoke = [](Component& c, int) { (static_cast<T&>(c).*M)(); };
        }
        m_info.actions.push_back(std::move(a));
        return std::move(*this);
    }

    // Names two declared float fields that a layout sets to its target point.
    Describe&& layoutTarget(const char* x, const char* y) && {
        m_info.layoutTargetX = x;
        m_info.layoutTargetY = y;
        return std::move(*this);
    }

    // A check, void(const T&, LoadContext&), run on every loaded object
    // carrying the type once the file has built its tree.
    template <auto Check>
    Describe&& validate() && {
        m_info.validate = [](const Component& c, LoadContext& ctx) { Check(static_cast<const T&>(c), ctx); };
        return std::move(*this);
    }

    operator TypeInfo() && { return std::move(m_info); }

private:
    TypeInfo m_info;
};

template <class T>
Describe<T> describe(std::string name) {
    return Describe<T>(std::move(name));
}

}  // namespace bs
