#include "core/Registry.h"

#include <stdexcept>

namespace bs {

void Registry::add(const TypeInfo& t) {
    if (!m_byName.emplace(t.name, &t).second) throw std::logic_error("component type registered twice: " + t.name);
    m_list.push_back(&t);
}

void Registry::add(const TypeInfo& t, std::string_view dataName, std::string_view phrase) {
    if (t.name != dataName)
        throw std::logic_error("glossary line for " + std::string(dataName) + " registers the type " + t.name);
    add(t);
    m_phrases.emplace(t.name, phrase);
}

std::string_view Registry::phrase(std::string_view name) const {
    auto it = m_phrases.find(std::string(name));
    return it == m_phrases.end() ? std::string_view() : std::string_view(it->second);
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

}  // namespace bs
