#include "core/Tag.h"

#include <deque>
#include <unordered_map>

namespace bs {
namespace {
struct Interned {
    std::deque<std::string> names{""};
    std::unordered_map<std::string, uint32_t> ids{{"", 0}};
};
Interned& table() {
    static Interned t;
    return t;
}
}  // namespace

Tag::Tag(std::string_view name) {
    Interned& t = table();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) {
        m_id = it->second;
        return;
    }
    m_id = uint32_t(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(t.names.back(), m_id);
}

const std::string& Tag::name() const { return table().names[m_id]; }

}  // namespace bs
