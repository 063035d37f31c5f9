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
    void add(const TypeInfo& t);
    const TypeInfo* find(std::string_view name) const;
    const std::vector<const TypeInfo*>& all() const { return m_list; }

private:
    std::unordered_map<std::string, const TypeInfo*> m_byName;
    std::vector<const TypeInfo*> m_list;
};

}  // namespace bs
