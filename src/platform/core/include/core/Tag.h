#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bs {

// An interned tag: compared and indexed by number, so tag lookups in the frame
// loop never hash a string. Tag("Player") interns once; keep it in a static.
class Tag {
public:
    Tag() = default;  // untagged
    explicit Tag(std::string_view name);
    uint32_t id() const { return m_id; }
    const std::string& name() const;
    bool empty() const { return m_id == 0; }
    friend bool operator==(Tag, Tag) = default;

private:
    uint32_t m_id = 0;
};

}  // namespace bs
