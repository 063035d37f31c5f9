#include "Registry.h"

#include <stdexcept>

#include "Button.h"
#include "Canvas.h"
#include "Image.h"
#include "Label.h"
#include "Slider.h"
#include "UiRect.h"

namespace bs {

void Registry::add(const TypeInfo& t) {
    if (!m_byName.emplace(t.name, &t).second) throw std::logic_error("component type registered twice: " + t.name);
    m_list.push_back(&t);
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

void registerBuiltins(Registry& r) {
    r.add<Canvas>();
    r.add<UiRect>();
    r.add<Label>();
    r.add<Image>();
    r.add<Slider>();
    r.add<Button>();
    registerPhysicsTypes(r);
    registerPresentationTypes(r);
}

}  // namespace bs
