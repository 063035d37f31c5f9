#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Device.h"
#include "core/DrawStats.h"
#include "core/EngineSystem.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/LoadContext.h"
#include "core/Random.h"
#include "core/Registry.h"
#include "core/RoutineScheduler.h"
#include "core/Time.h"
#include "store/PrefStore.h"

namespace bs {

class PrefStore;
class Physics;
class Ui;
class Scenes;

struct EngineConfig {
    std::filesystem::path assets;  // folder with build.json, scenes/, templates/, sprites/, sounds/
    uint64_t seed = 1;
    int screenWidth = 1920;
    int screenHeight = 1080;
};

// The engine: owns every object, runs the frame loop and reaches the services.
// One engine is current at a time; the game reaches it through Engine::current().
// The parts above the core (physics, UI, scenes) are installed by
// bs::createEngine (boot/Boot.h); a bare Engine has none of them.
class Engine {
public:
    Engine(EngineConfig config, std::unique_ptr<PrefStore> prefs);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    const EngineConfig& config() const { return m_config; }
    Registry& registry() { return m_registry; }
    Time& time() { return m_time; }
    Input& input() { return m_input; }
    const Pointer& pointer() const { return m_input.pointer(); }
    Random& random() { return m_random; }
    PrefStore& prefs() { return *m_prefs; }
    Physics& physics() { return part(m_physics, "physics"); }
    Ui& ui() { return part(m_ui, "UI"); }
    Scenes& scenes() { return part(m_scenes, "scenes"); }
    RoutineScheduler& routines() { return m_routines; }
    DeviceEvents& events() { return m_events; }
    DrawStats& drawStats() { return m_drawStats; }
    void setDeviceBackend(DeviceBackend* b) { m_device = b; }

    int screenWidth() const { return m_screenW; }
    int screenHeight() const { return m_screenH; }
    void setScreenSize(int w, int h);

    // Device services: recorded with the frame, performed when a backend is set.
    void vibrate(int ms);
    void playSound(const std::string& clip, const GameObject& source);
    // One clip at a time loops until stopped; its start is recorded as a sound.
    void playLoop(const std::string& clip, const GameObject& source);
    void stopLoop();
    void pauseLoop(bool paused);
    const std::string& loopClip() const { return m_loopClip; }  // empty when none plays
    bool loopPaused() const { return m_loopPaused; }
    // False when the device has no way to open it (no browser); headless
    // runs only record it and report true.
    bool openUrl(const std::string& url);

    // --- objects ---
    GameObject* get(Handle h) const;  // null when dead, destroyed or unset
    // A new, empty object in the live scene (or under parent).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Copies a template or a live object with its children into the live
    // scene; the copy's behaviours get their on-creation hook at once.
    GameObject& instantiate(const GameObject& source);
    GameObject& instantiate(const GameObject& source, Vec3 position);
    // Marks the object and its children destroyed now; released at frame end.
    void destroy(GameObject& o);
    // Keeps the object (with its children) when the next scene replaces this one.
    void keepAcrossLoads(GameObject& o);
    void setParent(GameObject& child, GameObject* parent);

    // Whether any scene behaviour has a collision-continues hook to call.
    bool anyCollisionStayHook() const { return m_collisionStayHooks > 0; }

    // Active objects with the tag, in creation order, through the tag index.
    GameObject* findWithTag(Tag t) const;
    // The same, raising MissingObject when there is none.
    GameObject& requireWithTag(Tag t) const;
    template <class F>
    void forEachWithTag(Tag t, F&& f) const {
        if (t.id() >= m_tagIndex.size()) return;
        // Copy-free: callbacks may create or destroy objects (a new tag grows
        // the index and moves its lists), so walk by index, looked up afresh.
        for (size_t i = 0; i < m_tagIndex[t.id()].size(); ++i) {
            GameObject* o = get(m_tagIndex[t.id()][i]);
            if (o && o->shown()) f(*o);
        }
    }
    std::vector<GameObject*> findAllWithTag(Tag t) const;
    template <class T>
    T* findBehaviour() const {
        // Through the per-type index: the cost is the behaviours of that type.
        auto it = m_byType.find(&T::typeInfo());
        if (it == m_byType.end()) return nullptr;
        for (Behaviour* b : it->second)
            if (!b->gameObject().destroyed()) return static_cast<T*>(b);
        return nullptr;
    }
    // Live scene objects in creation order (templates and loading scenes excluded).
    std::vector<GameObject*> sceneObjects() const;
    // The first live scene object at a root-relative path ("Canvas/Panel/Button").
    GameObject* findByPath(std::string_view path) const;

    // --- templates ---
    // The template of that name from assets/templates, loaded once.
    GameObject& templateNamed(const std::string& name);

    // --- the frame ---
    // Runs steps 1 to 9 of one frame; render is the caller's.
    void frame(double unscaledDelta);
    uint64_t frameNumber() const { return m_time.frame; }

    // Runs f, stopping it (and only it) at a missing object or bad data.
    template <class F>
    void guard(const char* where, const Behaviour* b, F&& f) {
        try {
            f();
        } catch (const StopOperation& e) {
            reportMissing(where, b, e);
        }
    }

private:
    // The engine's own parts reach the internals below through EngineAccess
    // (core/internal), which game code cannot include.
    friend class EngineAccess;
    friend class GameObject;
    friend class Behaviour;
    using TemplateLoader = GameObject& (*)(Engine&, const std::string& name);

    static uint32_t newGeneration();
    GameObject& newObject(std::string name, GameObject* parent);
    // Reported once per distinct case on stderr.
    void reportMissing(const char* where, const Behaviour* b, const StopOperation& e);
    // For the loaders: a template that scene objects refer to is copied over
    // and over while a level runs; its copies are kept ready and recycled.
    void keepCopiesReady(const GameObject& tmpl);
    // Called for every object of a scene being loaded, so assets load early.
    void preloadAssets(const GameObject& root) const;
    void releaseDestroyed();
    // Frees a tree that never joined the scene (a scene load that failed).
    void destroyUnattached(GameObject& root);
    void setShownRecursive(GameObject& o, bool parentShown);
    // A copy of src and its children under parent, references inside it
    // re-pointed to the copy; not yet in the scene.
    GameObject& copyTree(const GameObject& src, GameObject* parent);
    void attachTree(GameObject& root);  // joins the live scene: onAttach, shown, on creation
    void releaseAll(bool keepKept);     // scene change or shutdown
    std::vector<GameObject*>& roots() { return m_roots; }
    template <class T>
    T& part(T* p, const char* what) const {
        if (!p) throw std::logic_error(std::string("this engine has no ") + what + " (made without bs::createEngine)");
        return *p;
    }

    struct Slot {
        std::unique_ptr<GameObject> obj;
        uint32_t gen = 0;
    };
    void registerComponent(Component& c);
    void addBehaviour(Behaviour& b);
    void indexTag(GameObject& o);
    void unindexTag(GameObject& o);
    void createBehaviours(GameObject& o);
    void createShown(GameObject& o);  // on creation for o and its shown descendants
    void runStarts();
    void runFixedSteps();
    void runFrameHooks();
    void release(GameObject& o);
    void freeReleased();
    void dropReleasedFrameHooks();
    GameObject& copyNode(const GameObject& src, GameObject* parent, RemapTable& map, std::vector<GameObject*>& made);
    static void copyState(GameObject& o, const GameObject& src);

    EngineConfig m_config;
    Registry m_registry;
    Time m_time;
    Input m_input;
    Random m_random;
    std::unique_ptr<PrefStore> m_prefs;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;  // in frame order; released last to first
    Physics* m_physics = nullptr;
    Ui* m_ui = nullptr;
    Scenes* m_scenes = nullptr;
    TemplateLoader m_templateLoader = nullptr;
    RoutineScheduler m_routines;
    DeviceEvents m_events;
    DrawStats m_drawStats;
    DeviceBackend* m_device = nullptr;
    std::string m_loopClip;
    bool m_loopPaused = false;
    static constexpr size_t kTaggedReserved = 256;
    // Released copies of one template, kept whole to be reset and used again.
    struct CopyPool {
        Handle source;                   // the template
        size_t nodes = 0;                // objects in one copy
        std::vector<GameObject*> spare;  // spare copies' objects, depth first, nodes a copy
    };
    std::vector<CopyPool> m_pools;
    CopyPool* poolOf(const GameObject& source);
    GameObject& reuseCopy(CopyPool& p, const GameObject& source);
    GameObject& resetNode(const GameObject& src, GameObject* parent, GameObject* const* nodes, size_t& next);
    void keepSpare(CopyPool& p, GameObject& root);
    void prepareIndexes(const GameObject& o);
    void keepForReuse(GameObject& root);
    void remapCopy();
    void dropPools();
    void reserveForPlay();
    RemapTable m_copyMap;
    std::vector<GameObject*> m_copyMade;
    void (*m_preloader)(const GameObject&) = nullptr;
    int m_screenW, m_screenH;

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    uint64_t m_nextSeq = 1;
    std::vector<GameObject*> m_roots;             // live scene roots, in order
    std::vector<std::vector<Handle>> m_tagIndex;  // by tag id (tags are numbered densely from 1)
    std::vector<Handle>& tagList(Tag t);
    std::vector<Behaviour*> m_behaviours;                                   // live scene behaviours, creation order
    std::unordered_map<const TypeInfo*, std::vector<Behaviour*>> m_byType;  // the same, by exact type
    std::vector<Behaviour*> m_fixedStepHooks;                               // the same, those with a physics-step hook
    // The same, those with a frame hook; an idle one is passed by without touching it.
    struct FrameHook {
        Behaviour* behaviour;
        bool idle;
    };
    std::vector<FrameHook> m_frameHooks;
    size_t m_collisionStayHooks = 0;       // how many of them have a collision-continues hook
    std::vector<Behaviour*> m_startQueue;  // created, not yet started
    std::vector<Handle> m_destroyQueue;
    std::vector<uint32_t> m_toFree;
    std::unordered_map<std::string, Handle> m_templates;
    std::set<std::string> m_templatesLoading;
    std::set<std::string> m_reported;
};

// Shorthands for game code.
inline Engine& engine() { return Engine::current(); }
inline GameObject* findWithTag(Tag t) { return Engine::current().findWithTag(t); }
inline void destroy(GameObject& o) { Engine::current().destroy(o); }

}  // namespace bs
