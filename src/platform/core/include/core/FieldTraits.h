#pragma once
// How each field type is read from a scene file, dumped and re-pointed.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/Component.h"
#include "core/LoadContext.h"
#include "core/Ref.h"

namespace bs {

Json dumpHandle(Handle h);
float loadNumber(const Json& j, LoadContext& c);
Vec3 loadVec(const Json& j, LoadContext& c, int minSize, int maxSize);
Color loadColor(const Json& j, LoadContext& c);

template <class V>
struct FieldTraits {
    static_assert(sizeof(V) == 0, "this field type cannot be declared in a table");
};

// One value of an enum field and the name a scene file gives it.
template <class E>
struct EnumName {
    E value;
    const char* name;
};

// "expected \"a\", \"b\" or \"c\"", for an enum field's load error.
template <class E, size_t N>
std::string expectedNames(const EnumName<E> (&names)[N]) {
    std::string s = "expected ";
    for (size_t i = 0; i < N; ++i)
        s += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + '"' + names[i].name + '"';
    return s;
}

// An enum field read and dumped as one of its names: its FieldTraits
// load and dump call these with the enum's table of names.
template <class E, size_t N>
void loadNamed(E& v, const Json& j, LoadContext& c, const EnumName<E> (&names)[N]) {
    if (j.is_string())
        for (const EnumName<E>& n : names)
            if (j.get_ref<const std::string&>() == n.name) {
                v = n.value;
                return;
            }
    c.fail(expectedNames(names));
}

template <class E, size_t N>
Json dumpNamed(E v, const EnumName<E> (&names)[N]) {
    for (const EnumName<E>& n : names)
        if (n.value == v) return n.name;
    return nullptr;
}

template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static constexpr bool isRef = false;
    static void load(bool& v, const Json& j, LoadContext& c) {
        if (!j.is_boolean()) c.fail("expected true or false");
        v = j.get<bool>();
    }
    static Json dump(bool v) { return v; }
};

template <>
struct FieldTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static constexpr bool isRef = false;
    static void load(int& v, const Json& j, LoadContext& c) {
        if (!j.is_number_integer()) c.fail("expected an integer");
        // An unsigned beyond INT64_MAX would wrap as int64_t.
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT32_MAX)) c.fail("integer out of range");
        const auto n = j.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) c.fail("integer out of range");
        v = int(n);
    }
    static Json dump(int v) { return v; }
};

template <>
struct FieldTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static constexpr bool isRef = false;
    static void load(float& v, const Json& j, LoadContext& c) { v = loadNumber(j, c); }
    static Json dump(float v) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr bool isRef = false;
    static void load(std::string& v, const Json& j, LoadContext& c) {
        if (!j.is_string()) c.fail("expected a string");
        v = j.get<std::string>();
    }
    static Json dump(const std::string& v) { return v; }
};

template <>
struct FieldTraits<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
    static constexpr bool isRef = false;
    static void load(Vec2& v, const Json& j, LoadContext& c) {
        Vec3 r = loadVec(j, c, 2, 2);
        v = {r.x, r.y};
    }
    static Json dump(Vec2 v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static constexpr bool isRef = false;
    static void load(Vec3& v, const Json& j, LoadContext& c) { v = loadVec(j, c, 2, 3); }
    static Json dump(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static constexpr bool isRef = false;
    static void load(Color& v, const Json& j, LoadContext& c) { v = loadColor(j, c); }
    static Json dump(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldTraits<ObjectRef> {
    static constexpr FieldKind kind = FieldKind::Object;
    static constexpr bool isRef = true;
    static void load(ObjectRef& v, const Json& j, LoadContext& c) { c.deferObject(j, v.m_handle); }
    static Json dump(const ObjectRef& v) { return dumpHandle(v.handle()); }
    static void remap(ObjectRef& v, const RemapTable& r) { r.apply(v.m_handle); }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::Component;
    static constexpr bool isRef = true;
    static bool matches(const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }
    static void load(Ref<T>& v, const Json& j, LoadContext& c) {
        c.deferComponent(j, v.m_handle, v.m_index, &matches, T::typeInfo().name.c_str());
    }
    static Json dump(const Ref<T>& v) { return dumpHandle(v.handle()); }
    static void remap(Ref<T>& v, const RemapTable& r) { r.apply(v.m_handle); }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    using Inner = FieldTraits<E>;
    static constexpr FieldKind kind = std::is_same_v<E, ObjectRef> ? FieldKind::ObjectList
                                      : std::is_same_v<E, int>     ? FieldKind::IntList
                                      : std::is_same_v<E, float>   ? FieldKind::FloatList
                                                                   : FieldKind::StringList;
    static constexpr bool isRef = Inner::isRef;
    static void load(std::vector<E>& v, const Json& j, LoadContext& c) {
        if (!j.is_array()) c.fail("expected a list");
        // Resolution writes into the elements later: size the vector once.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Inner::load(v[i], j[i], c);
    }
    static Json dump(const std::vector<E>& v) {
        Json a = Json::array();
        for (const E& e : v) a.push_back(Inner::dump(e));
        return a;
    }
    static void remap(std::vector<E>& v, const RemapTable& r) {
        if constexpr (Inner::isRef)
            for (E& e : v) Inner::remap(e, r);
    }
};

}  // namespace bs
