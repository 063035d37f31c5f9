#include "core/LoadContext.h"

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "core/EngineAccess.h"

namespace bs {

std::string LoadContext::where() const {
    std::string w = m_file + ": ";
    if (owner) w += "/" + owner->path() + ": ";
    if (!component.empty()) w += component + (field.empty() ? "" : "." + field) + ": ";
    return w;
}

void LoadContext::fail(const std::string& message) const { throw DataError(where() + message); }

void LoadContext::defer(const Json& value, Pending p) {
    p.owner = owner;
    p.where = where();
    if (value.is_null()) return;  // left unset
    if (value.is_string()) {
        p.path = value.get<std::string>();
        if (p.path.empty()) return;
    } else if (value.is_object() && value.size() == 1 && value.contains("template") && value["template"].is_string() &&
               !p.index) {
        p.templateName = value["template"].get<std::string>();
    } else {
        fail(p.index ? "expected an object path" : "expected an object path or {\"template\": name}");
    }
    m_pending.push_back(std::move(p));
}

void LoadContext::deferObject(const Json& value, Handle& target) { defer(value, Pending{.target = &target}); }

void LoadContext::deferComponent(const Json& value, Handle& target, uint32_t& index, bool (*matches)(const Component&),
                                 const char* typeName) {
    defer(value, Pending{.target = &target, .index = &index, .matches = matches, .typeName = typeName});
}

void LoadContext::deferBehaviour(const Json& value, Handle& target, uint32_t& index, const TypeInfo* type) {
    defer(value, Pending{.target = &target, .index = &index, .typeName = type->name.c_str(), .exactType = type});
}

void LoadContext::resolve(const std::vector<GameObject*>& roots) {
    for (Pending& p : m_pending) {
        GameObject* found = nullptr;
        if (!p.templateName.empty()) {
            found = &m_engine.templateNamed(p.templateName);
            EngineAccess::keepCopiesReady(m_engine, *found);
        } else if (p.path == "." || p.path.starts_with("./") || p.path.starts_with("../")) {
            found = p.owner->walk(p.path);
        } else {
            found = GameObject::atPath(roots, p.path);
        }
        if (!found) throw DataError(p.where + "no object at path '" + p.path + "'");
        *p.target = found->handle();
        if (!p.index) continue;
        bool ok = false;
        for (const auto& c : found->components()) {
            const bool match = p.exactType ? &c->type() == p.exactType : p.matches(*c);
            if (match) {
                *p.index = c->index();
                ok = true;
                break;
            }
        }
        if (!ok) throw DataError(p.where + "'" + p.path + "' has no " + p.typeName);
    }
    m_pending.clear();
}

}  // namespace bs
