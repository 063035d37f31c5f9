#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Handle.h"
#include "core/TypeInfo.h"

namespace bs {

class GameObject;
class Engine;

// What a field needs while a scene or template file is read: where it is (for
// the one error line) and a way to resolve object paths once every object of
// the file exists.
class LoadContext {
public:
    LoadContext(Engine& engine, std::string file) : m_engine(engine), m_file(std::move(file)) {}

    [[noreturn]] void fail(const std::string& message) const;
    // "file: /object/path: Type.field: " prefix of an error line.
    std::string where() const;

    void deferObject(const Json& value, Handle& target);
    void deferComponent(const Json& value, Handle& target, uint32_t& index, bool (*matches)(const Component&),
                        const char* typeName);
    // The first behaviour of exactly that type on the object at the path.
    void deferBehaviour(const Json& value, Handle& target, uint32_t& index, const TypeInfo* type);

    // Resolves every deferred reference; throws DataError on the first one
    // that names nothing.
    void resolve(const std::vector<GameObject*>& roots);

    // Set by the loader while it reads an object and one of its fields.
    GameObject* owner = nullptr;
    std::string component;
    std::string field;
    const std::string& file() const { return m_file; }
    Engine& engine() const { return m_engine; }

private:
    // A reference field waiting for the whole file to be built.
    struct Pending {
        Handle* target = nullptr;
        uint32_t* index = nullptr;  // set for a component reference
        bool (*matches)(const Component&) = nullptr;
        const char* typeName = nullptr;
        const TypeInfo* exactType = nullptr;  // a behaviour reference: exactly this type
        // Filled by defer():
        std::string path{};
        std::string templateName{};
        GameObject* owner = nullptr;
        std::string where{};
    };
    void defer(const Json& value, Pending p);

    Engine& m_engine;
    std::string m_file;
    std::vector<Pending> m_pending;
};

// Old handle -> new handle, for re-pointing references inside a copy.
// Where each object of a copied tree went: a flat list (trees are small),
// kept by the engine and cleared between copies, so a copy allocates nothing.
class RemapTable {
public:
    void add(Handle from, Handle to) { m_map.push_back({from, to}); }
    void apply(Handle& h) const {
        for (const auto& [from, to] : m_map)
            if (from == h) {
                h = to;
                return;
            }
    }
    void clear() { m_map.clear(); }

private:
    std::vector<std::pair<Handle, Handle>> m_map;
};

}  // namespace bs
