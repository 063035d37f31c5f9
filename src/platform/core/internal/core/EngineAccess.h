#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace bs {

// The engine's internals, for the engine's own parts (the loader, scenes, UI,
// boot) and the engine's tests: building trees outside the scene, joining and
// leaving it, keeping a template's copies ready, reporting a stopped call and
// installing the parts. Game code cannot include this header.
class EngineAccess {
public:
    static GameObject& newObject(Engine& e, std::string name, GameObject* parent) {
        return e.newObject(std::move(name), parent);
    }
    static GameObject& copyTree(Engine& e, const GameObject& src, GameObject* parent) {
        return e.copyTree(src, parent);
    }
    static void attachTree(Engine& e, GameObject& root) { e.attachTree(root); }
    static void releaseAll(Engine& e, bool keepKept) { e.releaseAll(keepKept); }
    static const std::vector<GameObject*>& roots(const Engine& e) { return e.m_roots; }
    static void destroyUnattached(Engine& e, GameObject& root) { e.destroyUnattached(root); }
    static void keepCopiesReady(Engine& e, const GameObject& tmpl) { e.keepCopiesReady(tmpl); }
    static void preloadAssets(const Engine& e, const GameObject& root) { e.preloadAssets(root); }
    // The same for one object, without what is below it.
    static void preloadOne(const Engine& e, const GameObject& o) {
        if (e.m_preloader) e.m_preloader(o);
    }
    static void reportMissing(Engine& e, const char* where, const Behaviour* b, const StopOperation& err) {
        e.reportMissing(where, b, err);
    }

    // Installs a part; the typed slot is how Engine::physics() and the like reach it.
    template <class T>
    static T& install(Engine& e, std::unique_ptr<T> part, T* Engine::*slot) {
        T& ref = *part;
        e.*slot = &ref;
        e.m_systems.push_back(std::move(part));
        return ref;
    }
    static Physics* Engine::*physicsSlot() { return &Engine::m_physics; }
    static Ui* Engine::*uiSlot() { return &Engine::m_ui; }
    static Scenes* Engine::*scenesSlot() { return &Engine::m_scenes; }
    static void setTemplateLoader(Engine& e, Engine::TemplateLoader f) { e.m_templateLoader = f; }
    static void setAssetPreloader(Engine& e, void (*f)(const GameObject&)) { e.m_preloader = f; }
};

}  // namespace bs
