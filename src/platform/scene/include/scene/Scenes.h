#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSystem.h"

namespace bs {

class Engine;
class GameObject;
class SceneLoader;
class GameObject;

// A scene being loaded over several frames. Progress climbs to 0.9 while the
// scene is read and built; the scene replaces the current one once the load
// is ready and activation is allowed, and then progress is 1.
class AsyncLoad {
public:
    float progress() const { return m_done ? 1.0f : m_progress; }
    bool isDone() const { return m_done; }
    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }
    int buildIndex() const { return m_index; }
    bool allowSceneActivation = true;

private:
    friend class Scenes;
    int m_index = 0;
    float m_progress = 0;
    bool m_done = false;
    std::string m_error;
};

// The build list and scene loading.
class Scenes : public EngineSystem {
public:
    explicit Scenes(Engine& e);
    ~Scenes() override;

    // Reads assets/build.json: {"scenes": ["scenes/start.json", ...]}.
    void readBuildList();
    int count() const { return int(m_files.size()); }
    const std::string& fileOf(int index) const { return m_files.at(size_t(index)); }
    int currentIndex() const { return m_current; }
    const std::string& currentName() const { return m_name; }

    // Replaces the scene now; a bad file throws DataError and keeps the current one.
    void loadNow(int index);
    // loadNow in parts, for a start-up that yields between them: begin reads
    // and parses the file (a bad one throws as loadNow does); each slice then
    // builds roots until `budget` has passed (one root may overrun it), and
    // the last resolves them and makes the scene current. True while some is
    // left; false at once when no load was begun. No frame may run between.
    void beginLoadInSlices(int index);
    bool loadSlice(std::chrono::microseconds budget);
    // Decodes the current scene's assets now (what its first draw would).
    // Touches only the asset libraries, so it may run on another thread while
    // the window opens.
    void preloadCurrent() const;
    // The same in slices, for a start-up that yields between them: decodes
    // the current scene's art object by object, depth first from where the
    // last slice stopped, until `budget` has passed (one picture may overrun
    // it). True while some is left. No frame may run between two slices (the
    // objects it holds stay as they are).
    bool preloadSlice(std::chrono::microseconds budget);
    // Replaces the scene at the end of this frame.
    void load(int index);
    // Starts loading across frames; the same load is returned while it runs.
    std::shared_ptr<AsyncLoad> loadAsync(int index);

    // Scene loads wait until this answers true: the browser fetches the
    // assets the start scene does not need behind its first frame. Unset,
    // everything is there.
    void setAssetsReady(std::function<bool()> ready) { m_assetsReady = std::move(ready); }
    bool assetsReady() const { return !m_assetsReady || m_assetsReady(); }

    // The scene step of a frame: advances an asynchronous load, then applies
    // a requested replacement; both wait while the assets are not ready.
    void update();
    void endOfFrame() override { update(); }

    // Work units (file read, one root built, references resolved, one root's
    // assets preloaded) an asynchronous load does per frame.
    static constexpr int kUnitsPerFrame = 8;

private:
    bool validIndex(int index, const char* what) const;
    void activate(SceneLoader& loader, int index);
    void advanceAsync(AsyncLoad& op);

    Engine& m_engine;
    std::vector<std::string> m_files;
    int m_current = -1;
    std::string m_name;
    int m_requested = -1;
    std::shared_ptr<AsyncLoad> m_async;
    std::unique_ptr<SceneLoader> m_asyncLoader;
    size_t m_asyncDone = 0;
    std::function<bool()> m_assetsReady;
    std::unique_ptr<SceneLoader> m_sliceLoader;  // beginLoadInSlices' load, while it runs
    int m_sliceIndex = -1;
    std::vector<const GameObject*> m_sliceLeft;  // preloadSlice's objects still to decode, the next last
    bool m_slicing = false;
};

}  // namespace bs
