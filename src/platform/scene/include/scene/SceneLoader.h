#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/LoadContext.h"
#include "scene/LevelLayout.h"

namespace bs {

class Engine;
class GameObject;

// Reads scene and template files into object trees (not yet in the live
// scene). Every error is one DataError line naming the file and the object.
class SceneLoader {
public:
    SceneLoader(Engine& e, std::filesystem::path file, std::string displayName);
    ~SceneLoader();

    // Parses the file as a scene: {"name", "gravity", "objects": [...]}.
    void parseScene();
    // Parses the file as a template: one object.
    void parseTemplate();

    size_t rootCount() const { return m_rootJson.size() + m_layouts.size(); }
    // Builds the next root object with its children; false when all are built.
    bool buildNext();
    // Resolves the references of everything built; call once all are built.
    void resolve();
    // Loads the assets root i uses (sprites), ahead of activation.
    void preload(size_t i);
    // What was built; ownership passes to the caller (attach or release them).
    std::vector<GameObject*> takeRoots();

    const std::string& sceneName() const { return m_name; }
    Vec2 gravity() const { return m_gravity; }

    static Json readJson(const std::filesystem::path& file, const std::string& displayName);

private:
    template <class F>
    auto guarded(F&& step);
    void readScene();
    void readTemplate();
    bool buildOne();
    GameObject& buildObject(const Json& j, GameObject* parent);
    std::string checkedName(const Json& j);
    GameObject& createObject(const Json& j, const std::string& name, GameObject* parent);
    void checkKeys(const Json& j);
    void loadObjectFields(GameObject& o, const Json& j);
    void loadParts(GameObject& o, const Json& j);
    void loadComponent(GameObject& o, const Json& j);
    void applyOverrides(GameObject& root, const Json& overrides);
    GameObject& buildLayout(const Json& entry);
    void validateTree(GameObject& o);
    void applyTarget(GameObject& copy, const LevelLayout& layout, const LevelLayout::Symbol& sym,
                     const LevelLayout::Piece& p);
    void checkSprite(const LevelLayout& layout, const LevelLayout::Symbol& sym) const;
    void applySprite(GameObject& copy, const LevelLayout& layout, const LevelLayout::Symbol& sym);

    Engine& m_engine;
    std::filesystem::path m_path;
    LoadContext m_ctx;
    Json* m_doc;
    std::vector<const Json*> m_rootJson;
    std::vector<const Json*> m_layouts;
    size_t m_next = 0;
    std::vector<GameObject*> m_roots;
    std::string m_name;
    Vec2 m_gravity{0, -9.81f};
};

// Reads and builds assets/templates/<name>.json (outside the scene).
GameObject& loadTemplateFile(Engine& e, const std::string& name);

}  // namespace bs
