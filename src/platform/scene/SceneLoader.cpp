#include "scene/SceneLoader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/Engine.h"
#include "core/EngineAccess.h"
#include "core/FieldTraits.h"
#include "core/SafeName.h"
#include "scene/LevelLayout.h"

namespace bs {

SceneLoader::SceneLoader(Engine& e, std::filesystem::path file, std::string displayName)
    : m_engine(e), m_path(std::move(file)), m_ctx(e, std::move(displayName)), m_doc(new Json()) {}

SceneLoader::~SceneLoader() {
    // Anything built and not taken goes back.
    for (GameObject* r : m_roots) EngineAccess::destroyUnattached(m_engine, *r);
    delete m_doc;
}

namespace {
// "line:column" of a byte offset; JSON errors count bytes from 1.
std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

// The library's own words without its "[json.exception.x.n] ... :" prefix.
std::string jsonReason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    const size_t bracket = what.find("] ");
    if (bracket != std::string::npos) what.erase(0, bracket + 2);
    const size_t colon = what.find(": ");  // after "parse error at line 1, column 5"
    if (colon != std::string::npos && what.starts_with("parse error")) what.erase(0, colon + 2);
    return ": " + what;
}
}  // namespace

Json SceneLoader::readJson(const std::filesystem::path& file, const std::string& displayName) {
    // The full path says which folder was looked in (a wrong --assets).
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw DataError(displayName + ": " + file.string() + " is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(displayName + ": cannot be read (" + file.string() + ": " + std::strerror(errno) + ")");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(displayName + ":" + lineAndColumn(text, e.byte) + ": not valid JSON" + jsonReason(e));
    } catch (const nlohmann::json::exception& e) {
        // A number beyond the double range (1e309) is out_of_range, not a parse error.
        throw DataError(displayName + ": not valid JSON" + jsonReason(e));
    }
}

// Whatever the JSON library throws while a file is read becomes one error line
// naming the file and the object being read.
template <class F>
auto SceneLoader::guarded(F&& step) {
    try {
        return step();
    } catch (const nlohmann::json::exception& e) {
        m_ctx.fail(std::string("bad value") + jsonReason(e));
    }
}

void SceneLoader::parseScene() {
    guarded([&] { readScene(); });
}

void SceneLoader::readScene() {
    *m_doc = readJson(m_path, m_ctx.file());
    const Json& d = *m_doc;
    if (!d.is_object()) m_ctx.fail("a scene file is a JSON object");
    for (auto it = d.begin(); it != d.end(); ++it) {
        const std::string& k = it.key();
        if (k == "name") {
            if (!it->is_string()) m_ctx.fail("\"name\" must be a string");
            m_name = it->get<std::string>();
        } else if (k == "gravity") {
            const Vec3 g = loadVec(*it, m_ctx, 2, 2);
            m_gravity = {g.x, g.y};
        } else if (k == "objects") {
            if (!it->is_array()) m_ctx.fail("\"objects\" must be a list");
            for (const Json& o : *it) m_rootJson.push_back(&o);
        } else if (k == "layouts") {
            if (!it->is_array()) m_ctx.fail("\"layouts\" must be a list");
            for (const Json& o : *it) m_layouts.push_back(&o);
        } else {
            m_ctx.fail("unknown key '" + k + "'");
        }
    }
    if (m_name.empty()) m_name = m_path.stem().string();
}

void SceneLoader::parseTemplate() {
    guarded([&] { readTemplate(); });
}

void SceneLoader::readTemplate() {
    *m_doc = readJson(m_path, m_ctx.file());
    if (!m_doc->is_object()) m_ctx.fail("a template file is one object");
    m_rootJson.push_back(m_doc);
    m_name = m_path.stem().string();
}

bool SceneLoader::buildNext() {
    return guarded([&] { return buildOne(); });
}

bool SceneLoader::buildOne() {
    if (m_next >= rootCount()) return false;
    const size_t i = m_next++;
    if (i < m_rootJson.size()) {
        m_roots.push_back(&buildObject(*m_rootJson[i], nullptr));
        validateTree(*m_roots.back());
    } else {
        // Copies of templates, checked when each template was read.
        m_roots.push_back(&buildLayout(*m_layouts[i - m_rootJson.size()]));
    }
    return m_next < rootCount();
}

// {"name": "Terrain", "file": "levels/level1.txt"}: one root object whose
// children are the map's pieces, each a copy of its symbol's template.
GameObject& SceneLoader::buildLayout(const Json& entry) {
    m_ctx.owner = nullptr;
    m_ctx.component.clear();
    m_ctx.field.clear();
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() || !entry.contains("name") ||
        !entry["name"].is_string() || entry.size() != 2)
        m_ctx.fail("a layout is {\"name\": object name, \"file\": \"levels/<name>.txt\"}");
    const std::string file = entry["file"].get<std::string>();
    if (!file.starts_with("levels/") || !isSafeName(file.substr(7)) || !file.ends_with(".txt"))
        m_ctx.fail("layout '" + file + "' must be levels/<name>.txt");
    const LevelLayout layout = LevelLayout::read(m_engine.config().assets / file, file);
    GameObject& root = EngineAccess::newObject(m_engine, entry["name"].get<std::string>(), nullptr);
    std::map<std::string, int> counts;
    std::set<char> spritesFound;  // symbols whose sprite= file was looked for
    for (const LevelLayout::Piece& p : layout.pieces) {
        const LevelLayout::Symbol& sym = layout.legend.at(p.ch);
        const Vec2 c = layout.centre(p);
        if (sym.kind == LevelLayout::Kind::Start) {
            GameObject& mark = EngineAccess::newObject(m_engine, "Start", &root);
            mark.setLocalPosition({c.x, c.y, 0});
            continue;
        }
        GameObject* tmpl = nullptr;
        try {
            tmpl = &m_engine.templateNamed(sym.templateName);
        } catch (const DataError& e) {
            throw DataError(file + ":" + std::to_string(sym.line) + ":1: " + e.what());
        }
        GameObject& o = EngineAccess::copyTree(m_engine, *tmpl, &root);
        o.setName(sym.templateName + "_" + std::to_string(counts[sym.templateName]++));
        o.setLocalPosition({c.x, c.y, tmpl->localPosition().z});
        applyTarget(o, layout, sym, p);
        if (!sym.sprite.empty() && spritesFound.insert(sym.ch).second) checkSprite(layout, sym);
        applySprite(o, layout, sym);
        if (sym.kind == LevelLayout::Kind::Tile) {
            // A merged tile takes its rectangle's size in every "size" field.
            const Json size = Json::array({layout.size(p).x, layout.size(p).y});
            m_ctx.owner = &o;
            for (auto& comp : o.components())
                if (const FieldInfo* f = comp->type().field("size"); f && f->kind == FieldKind::Vec2)
                    f->load(*comp, size, m_ctx);
            m_ctx.owner = nullptr;
        }
    }
    return root;
}

namespace {
// Every component in the tree that takes a layout target.
void targetTakers(GameObject& o, std::vector<Component*>& out) {
    for (auto& c : o.components())
        if (!c->type().layoutTargetX.empty()) out.push_back(c.get());
    for (GameObject* child : o.children()) targetTakers(*child, out);
}
}  // namespace

// A copy that slides somewhere (a trap's obstacle) gets its symbol's target as
// a world point; a target on a symbol whose template has no use for it, or a
// slider without one, is a mistake in the map.
void SceneLoader::applyTarget(GameObject& copy, const LevelLayout& layout, const LevelLayout::Symbol& sym,
                              const LevelLayout::Piece& p) {
    std::vector<Component*> takers;
    targetTakers(copy, takers);
    const std::string at = layout.file + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": ";
    if (takers.empty()) {
        if (sym.hasTarget)
            throw DataError(layout.file + ":" + std::to_string(sym.line) + ":1: '" + sym.templateName +
                            "' has nothing that slides: remove its target=");
        return;
    }
    if (!sym.hasTarget)
        throw DataError(at + "'" + sym.templateName +
                        "' slides to a target: give its legend entry target=<dx>,<dy> (cells)");
    const Vec2 world = layout.targetOf(p);
    m_ctx.owner = &copy;
    for (Component* c : takers) {
        m_ctx.component = c->type().name;
        const FieldInfo* fx = c->type().field(c->type().layoutTargetX);
        const FieldInfo* fy = c->type().field(c->type().layoutTargetY);
        if (!fx || !fy || fx->kind != FieldKind::Float || fy->kind != FieldKind::Float)
            m_ctx.fail("its layout target names no float fields");
        fx->load(*c, Json(world.x), m_ctx);
        fy->load(*c, Json(world.y), m_ctx);
    }
    m_ctx.owner = nullptr;
    m_ctx.component.clear();
}

// sprite=<name> must be a sprite that exists: a typo would otherwise only
// show as the placeholder. Looked for once per symbol.
void SceneLoader::checkSprite(const LevelLayout& layout, const LevelLayout::Symbol& sym) const {
    const std::string at = layout.file + ":" + std::to_string(sym.line) + ":" + std::to_string(sym.spriteColumn) + ": ";
    std::error_code ec;
    if (!isSafeName(sym.sprite) ||
        !std::filesystem::is_regular_file(m_engine.config().assets / "sprites" / (sym.sprite + ".png"), ec))
        throw DataError(at + "no sprite '" + sym.sprite + "' (sprites/<name>.png)");
}

// sprite=<name> gives the copy's own SpriteRenderer another sprite (a level's
// ground look).
void SceneLoader::applySprite(GameObject& copy, const LevelLayout& layout, const LevelLayout::Symbol& sym) {
    if (sym.sprite.empty()) return;
    for (auto& c : copy.components()) {
        if (c->type().name != "SpriteRenderer") continue;
        const FieldInfo* f = c->type().field("sprite");
        if (!f || f->kind != FieldKind::String) break;
        m_ctx.owner = &copy;
        m_ctx.component = c->type().name;
        f->load(*c, Json(sym.sprite), m_ctx);
        m_ctx.owner = nullptr;
        m_ctx.component.clear();
        return;
    }
    throw DataError(layout.file + ":" + std::to_string(sym.line) + ":" + std::to_string(sym.spriteColumn) + ": '" +
                    sym.templateName + "' has no SpriteRenderer to take sprite=");
}

void SceneLoader::validateTree(GameObject& o) {
    for (auto& c : o.components())
        if (c->type().validate) {
            m_ctx.owner = &o;
            m_ctx.component = c->type().name;
            m_ctx.field.clear();
            c->type().validate(*c, m_ctx);
        }
    m_ctx.owner = nullptr;
    m_ctx.component.clear();
    for (GameObject* child : o.children()) validateTree(*child);
}

void SceneLoader::resolve() {
    m_ctx.owner = nullptr;
    m_ctx.component.clear();
    m_ctx.field.clear();
    guarded([&] { m_ctx.resolve(m_roots); });
}

void SceneLoader::preload(size_t i) {
    if (i < m_roots.size()) EngineAccess::preloadAssets(m_engine, *m_roots[i]);
}

std::vector<GameObject*> SceneLoader::takeRoots() { return std::exchange(m_roots, {}); }

namespace {
const char* const kObjectKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                   "scale", "components", "children", "template", "overrides"};
}

GameObject& SceneLoader::buildObject(const Json& j, GameObject* parent) {
    m_ctx.component.clear();
    m_ctx.field.clear();
    m_ctx.owner = parent;  // errors before the object exists name its parent
    const std::string name = checkedName(j);
    GameObject& o = createObject(j, name, parent);
    m_ctx.owner = &o;
    checkKeys(j);
    loadObjectFields(o, j);
    loadParts(o, j);
    return o;
}

std::string SceneLoader::checkedName(const Json& j) {
    if (!j.is_object()) m_ctx.fail("an object must be a JSON object");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        m_ctx.fail("an object needs a non-empty \"name\"");
    std::string name = j["name"].get<std::string>();
    if (name.find('/') != std::string::npos) m_ctx.fail("object name '" + name + "' must not contain '/'");
    return name;
}

// A copy of the template it names, or a new empty object.
GameObject& SceneLoader::createObject(const Json& j, const std::string& name, GameObject* parent) {
    if (!j.contains("template")) return EngineAccess::newObject(m_engine, name, parent);
    if (!j["template"].is_string()) m_ctx.fail("\"template\" must be a template name");
    GameObject& tmpl = m_engine.templateNamed(j["template"].get<std::string>());
    GameObject& made = EngineAccess::copyTree(m_engine, tmpl, parent);
    made.setName(name);
    return made;
}

void SceneLoader::checkKeys(const Json& j) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : kObjectKeys) known = known || it.key() == k;
        if (!known) m_ctx.fail("unknown key '" + it.key() + "'");
    }
}

// Tag, active flag and transform.
void SceneLoader::loadObjectFields(GameObject& o, const Json& j) {
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) m_ctx.fail("\"tag\" must be a string");
        o.setTag(Tag(j["tag"].get<std::string>()));
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) m_ctx.fail("\"active\" must be true or false");
        o.setActive(j["active"].get<bool>());
    }
    if (j.contains("position")) o.setLocalPosition(loadVec(j["position"], m_ctx, 2, 3));
    if (j.contains("rotation")) o.setLocalRotation(loadNumber(j["rotation"], m_ctx));
    if (j.contains("scale")) {
        Vec3 s = loadVec(j["scale"], m_ctx, 2, 3);
        if (j["scale"].size() == 2) s.z = 1;
        o.setLocalScale(s);
    }
}

// Components, then the template's overrides, then the children.
void SceneLoader::loadParts(GameObject& o, const Json& j) {
    if (j.contains("components")) {
        if (!j["components"].is_array()) m_ctx.fail("\"components\" must be a list");
        for (const Json& c : j["components"]) loadComponent(o, c);
    }
    if (j.contains("overrides")) {
        if (!j.contains("template")) m_ctx.fail("\"overrides\" needs a \"template\"");
        applyOverrides(o, j["overrides"]);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) m_ctx.fail("\"children\" must be a list");
        for (const Json& c : j["children"]) buildObject(c, &o);
    }
}

namespace {
void loadFields(Component& comp, const Json& j, LoadContext& ctx, bool skipType) {
    const TypeInfo& t = comp.type();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (skipType && it.key() == "type") continue;
        const FieldInfo* f = t.field(it.key());
        if (!f) {
            ctx.field.clear();
            ctx.fail("unknown field '" + it.key() + "'");
        }
        ctx.field = f->name;
        f->load(comp, *it, ctx);
    }
    ctx.field.clear();
}
}  // namespace

void SceneLoader::loadComponent(GameObject& o, const Json& j) {
    m_ctx.component.clear();
    m_ctx.field.clear();
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        m_ctx.fail("a component is {\"type\": name, fields...}");
    const std::string type = j["type"].get<std::string>();
    const TypeInfo* t = m_engine.registry().find(type);
    if (!t) m_ctx.fail("unknown component type '" + type + "'");
    m_ctx.component = type;
    std::unique_ptr<Component> c(t->create());
    Component& ref = o.addComponent(std::move(c));
    loadFields(ref, j, m_ctx, true);
    m_ctx.component.clear();
}

// "Type" names the first component of that type on the template copy's root;
// "child/path:Type" one on a descendant.
void SceneLoader::applyOverrides(GameObject& root, const Json& overrides) {
    if (!overrides.is_object()) m_ctx.fail("\"overrides\" must map component names to fields");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        const size_t colon = key.rfind(':');
        GameObject* target = &root;
        std::string type = key;
        if (colon != std::string::npos) {
            type = key.substr(colon + 1);
            target = root.walk(std::string_view(key.data(), colon));
            if (!target) m_ctx.fail("override '" + key + "': no such child in the template");
        }
        Component* comp = nullptr;
        for (auto& c : target->components())
            if (c->type().name == type) {
                comp = c.get();
                break;
            }
        if (!comp) m_ctx.fail("override '" + key + "': the template has no " + type + " there");
        if (!it->is_object()) m_ctx.fail("override '" + key + "' must be an object of fields");
        GameObject* savedOwner = m_ctx.owner;
        m_ctx.owner = target;
        m_ctx.component = type;
        loadFields(*comp, *it, m_ctx, false);
        m_ctx.owner = savedOwner;
        m_ctx.component.clear();
    }
}

GameObject& loadTemplateFile(Engine& e, const std::string& name) {
    SceneLoader loader(e, e.config().assets / "templates" / (name + ".json"), "templates/" + name + ".json");
    loader.parseTemplate();
    loader.buildNext();
    loader.resolve();
    return *loader.takeRoots().front();
}

}  // namespace bs
