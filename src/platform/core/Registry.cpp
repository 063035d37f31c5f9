#include "core/Registry.h"

#include <stdexcept>

namespace bs {

void Registry::add(const TypeInfo& t) {
    if (!m_byName.emplace(t.name, &t).second) throw std::logic_error("component type registered twice: " + t.name);
    m_list.push_back(&t);
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

}  // namespace bs
