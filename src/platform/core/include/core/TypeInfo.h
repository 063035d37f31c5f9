#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

class Component;
class LoadContext;
class RemapTable;
using Json = nlohmann::ordered_json;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Object,
    Component,
    ObjectList,
    IntList,
    FloatList,
    StringList
};

// One declared field of a component type: how to read it from a scene file,
// how to write it into the state dump, and how to re-point it when the
// component is copied by instantiate.
struct FieldInfo {
    std::string name;
    FieldKind kind;
    void (*load)(Component&, const Json&, LoadContext&);
    Json (*dump)(const Component&);
    void (*remap)(Component&, const RemapTable&);  // null for plain values
};

// A UI action: a public operation a button can call, with or without an int.
struct ActionInfo {
    std::string name;
    bool takesInt;
    void (*invoke)(Component&, int);
};

// The per-step and per-frame hooks a behaviour type overrides: the engine
// walks only the behaviours that have one, so a scene full of blocks that
// never act in a frame costs that frame nothing.
enum HookBits : unsigned {
    kHookFixedStep = 1u << 0,
    kHookFrame = 1u << 1,
    kHookCollisionStay = 1u << 2,
    kAllHooks = kHookFixedStep | kHookFrame | kHookCollisionStay,
};

// The one table a component type declares: its name, fields and actions.
struct TypeInfo {
    std::string name;
    // The dump lists the type's fields under "behaviours" (game logic), not
    // on the object (built-ins).
    bool listedAsBehaviour = false;
    // HookBits; a type not built by describe keeps every hook.
    unsigned hooks = kAllHooks;
    Component* (*create)() = nullptr;
    Component* (*clone)(const Component&) = nullptr;
    // Resets a copy to the original's values in place; null when the type cannot be assigned.
    void (*assign)(Component&, const Component&) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    // Two float fields a level layout fills with a world point (a legend
    // entry's target=dx,dy); empty when the type takes none.
    std::string layoutTargetX, layoutTargetY;
    // Checks what the type needs of its object once the file built it (its
    // children, say); fails through the context. Null when nothing to check.
    void (*validate)(const Component&, LoadContext&) = nullptr;

    const FieldInfo* field(std::string_view n) const;
    const ActionInfo* action(std::string_view n) const;
};

}  // namespace bs

// Declares a component type's table inside its class; the table itself is
// built with bs::describe in the type's .cpp.
#define BS_TYPE()                            \
    static const ::bs::TypeInfo& typeInfo(); \
    const ::bs::TypeInfo& type() const override { return typeInfo(); }
