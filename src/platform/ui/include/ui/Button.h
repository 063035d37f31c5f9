#pragma once
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/Component.h"
#include "core/Handle.h"

namespace bs {

// One click action bound in the scene file: an operation of the first
// behaviour of a type on a target object, optionally with an int argument.
struct UiActionBinding {
    Handle target;
    uint32_t component = 0;
    const ActionInfo* action = nullptr;
    std::string typeName;
    int arg = 0;
};

// A button: a tap (press and release over it) calls its actions when it is
// shown and interactable. A non-interactable button still takes the tap, so
// nothing beneath it is clicked.
class Button : public Component {
public:
    BS_TYPE()
    bool interactable = true;
    std::vector<UiActionBinding> onClick;
    // How the button and everything below it look while pressed, and while
    // not interactable: multiplied into their colours.
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};

    void dumpInto(Json& object) const override;
};

template <class V>
struct FieldTraits;
template <>
struct FieldTraits<UiActionBinding> {
    static constexpr FieldKind kind = FieldKind::Component;
    static constexpr bool isRef = true;
    static void load(UiActionBinding& v, const Json& j, LoadContext& c);
    static Json dump(const UiActionBinding& v);
    static void remap(UiActionBinding& v, const RemapTable& r);
};

}  // namespace bs
