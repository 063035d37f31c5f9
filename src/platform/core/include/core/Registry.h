#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/TypeInfo.h"

namespace bs {

// Component types by the name scene files use.
class Registry {
public:
    template <class T>
    void add() {
        add(T::typeInfo());
    }
    // A glossary line: the data name the type registers under (checked
    // against its table, so the line cannot drift) and a phrase saying what
    // it is.
    template <class T>
    void add(std::string_view dataName, std::string_view phrase) {
        add(T::typeInfo(), dataName, phrase);
    }
    void add(const TypeInfo& t);
    void add(const TypeInfo& t, std::string_view dataName, std::string_view phrase);
    const TypeInfo* find(std::string_view name) const;
    const std::vector<const TypeInfo*>& all() const { return m_list; }
    // The glossary phrase of a registered type; empty when it was added without one.
    std::string_view phrase(std::string_view name) const;

private:
    std::unordered_map<std::string, const TypeInfo*> m_byName;
    std::unordered_map<std::string, std::string> m_phrases;
    std::vector<const TypeInfo*> m_list;
};

}  // namespace bs
