/*
 * Keeps the list of scene files and replaces the live scene with one of them, at once, in time
 * slices, or a few work units per update. Each way drives a SceneLoader through parsing, building
 * and resolving, and ends in activate, the one place where the old scene is released and the new
 * roots are attached. Since that step comes last, a file that fails to load leaves the current
 * scene in place. Requests made through load and loadAsync are only recorded and are carried out
 * by update.
 */
#include "scene/Scenes.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/Printable.h"
#include "core/Engine.h"
#include "core/EngineAccess.h"
#include "core/GameObject.h"
#include "core/SafeName.h"
#include "physics/Physics.h"
#include "scene/SceneLoader.h"

namespace bs {

Scenes::Scenes(Engine& e) : m_engine(e) {}
Scenes::~Scenes() = default;

void Scenes::readBuildList() {
    const std::string display = "build.json";
    const Json j = SceneLoader::readJson(m_engine.config().assets / "build.json", display);
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        throw DataError(display + ": expected {\"scenes\": [\"scenes/<file>.json\", ...]}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "scenes") throw DataError(display + ": unknown key '" + it.key() + "'");
    std::vector<std::string> files;
    for (size_t i = 0; i < j["scenes"].size(); ++i) {
        const Json& f = j["scenes"][i];
        const std::string where = display + ": scenes[" + std::to_string(i) + "]: ";
        if (!f.is_string()) throw DataError(where + "expected a file name");
        const std::string s = f.get<std::string>();
        // Scene files live in scenes/; nothing may point outside it.
        if (!s.starts_with("scenes/") || !isSafeName(s.substr(7)) || !s.ends_with(".json"))
            throw DataError(where + "'" + s + "' must be scenes/<name>.json");
        files.push_back(s);
    }
    if (files.empty()) throw DataError(display + ": the build list is empty");
    // Stored only after the whole list has passed, so a bad file leaves the earlier list as it
    // was. A scene's position in the list is its build index.
    m_files = std::move(files);
}

// The reporting check behind load and loadAsync, which go on after a bad index; loadNow and
// beginLoadInSlices throw instead.
bool Scenes::validIndex(int index, const char* what) const {
    if (index >= 0 && index < count()) return true;
    std::fprintf(stderr, "blockstep: %s: there is no scene with build index %d\n", what, index);
    return false;
}

void Scenes::activate(SceneLoader& loader, int index) {
    // Taking the roots first makes this function their owner, so the loader can be destroyed
    // afterwards without touching them. Gravity, index and name are set before the new trees are
    // attached.
    std::vector<GameObject*> roots = loader.takeRoots();
    EngineAccess::releaseAll(m_engine, true);
    m_engine.physics().setGravity(loader.gravity());
    m_current = index;
    m_name = loader.sceneName();
    for (GameObject* r : roots) EngineAccess::attachTree(m_engine, *r);
}

void Scenes::loadNow(int index) {
    if (index < 0 || index >= count())
        throw DataError("build.json: there is no scene with build index " + std::to_string(index));
    SceneLoader loader(m_engine, m_engine.config().assets / m_files[size_t(index)], m_files[size_t(index)]);
    loader.parseScene();
    // The body is empty because buildNext does the work in the condition; the call that returns
    // false has built the last root.
    while (loader.buildNext()) {
    }
    loader.resolve();
    activate(loader, index);
}

void Scenes::beginLoadInSlices(int index) {
    if (index < 0 || index >= count())
        throw DataError("build.json: there is no scene with build index " + std::to_string(index));
    auto loader = std::make_unique<SceneLoader>(m_engine, m_engine.config().assets / m_files[size_t(index)],
                                                m_files[size_t(index)]);
    // The file is parsed in full here, outside the slices. The loader becomes a member only
    // afterwards, so a failed parse leaves a load already pending untouched, while a good one
    // replaces it.
    loader->parseScene();
    m_sliceLoader = std::move(loader);
    m_sliceIndex = index;
}

bool Scenes::loadSlice(std::chrono::microseconds budget) {
    if (!m_sliceLoader) return false;
    // A bad object ends the load as it would end loadNow's: the current scene stays.
    std::unique_ptr<SceneLoader> loader = std::move(m_sliceLoader);
    const auto until = std::chrono::steady_clock::now() + budget;
    // The clock is read after a root is built, so each call builds at least one and a large root
    // can overrun the budget. With a budget of 0 and three roots, two calls return true; the third
    // builds the last root, resolves, activates and returns false.
    while (loader->buildNext()) {
        if (std::chrono::steady_clock::now() >= until) {
            m_sliceLoader = std::move(loader);
            return true;
        }
    }
    loader->resolve();
    activate(*loader, m_sliceIndex);
    return false;
}

void Scenes::preloadCurrent() const {
    for (const GameObject* r : EngineAccess::roots(m_engine)) EngineAccess::preloadAssets(m_engine, *r);
}

bool Scenes::preloadSlice(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    // The list is used as a stack, so pushing backwards makes the first entry come off first:
    // roots A and B, where A has children A1 and A2, are visited as A, A1, A2, B.
    auto pushReversed = [this](const std::vector<GameObject*>& v) {
        for (auto it = v.rbegin(); it != v.rend(); ++it) m_sliceLeft.push_back(*it);
    };
    // Starts a new walk only when none is under way. Between calls m_sliceLeft holds plain
    // pointers, so the objects in it must still exist when the walk resumes.
    if (!m_slicing) {
        m_slicing = true;
        m_sliceLeft.clear();
        pushReversed(EngineAccess::roots(m_engine));
    }
    while (!m_sliceLeft.empty()) {
        const GameObject* o = m_sliceLeft.back();
        m_sliceLeft.pop_back();
        EngineAccess::preloadOne(m_engine, *o);
        pushReversed(o->children());
        if (std::chrono::steady_clock::now() >= until) break;
    }
    if (!m_sliceLeft.empty()) return true;
    m_slicing = false;
    return false;
}

void Scenes::load(int index) {
    // A later valid request replaces an earlier one; an invalid index is reported and leaves the
    // earlier one standing.
    if (validIndex(index, "load scene")) m_requested = index;
}

std::shared_ptr<AsyncLoad> Scenes::loadAsync(int index) {
    // One load runs at a time: until it is done or has failed, callers get that same operation
    // back, even when they ask for another index.
    if (m_async && !m_async->m_done && !m_async->failed()) return m_async;
    m_async = std::make_shared<AsyncLoad>();
    m_async->m_index = index;
    m_asyncLoader.reset();
    m_asyncDone = 0;
    // The caller gets an operation even for a bad index, with the error already set in it.
    if (!validIndex(index, "load scene")) m_async->m_error = "no scene with build index " + std::to_string(index);
    return m_async;
}

void Scenes::update() {
    if ((m_async || m_requested >= 0) && !assetsReady()) return;
    // The async load moves on first, so if it activates in the same update as a pending load, the
    // scene from load replaces it.
    if (m_async && !m_async->m_done && !m_async->failed()) advanceAsync(*m_async);
    if (m_requested >= 0) {
        const int index = m_requested;
        // Cleared before loading, so a file that fails is not tried again on the next update.
        m_requested = -1;
        try {
            loadNow(index);
        } catch (const DataError& e) {
            std::fprintf(stderr, "blockstep: %s\n", printable(e.what()).c_str());
        }
    }
}

// Work units: read the file, build each root, resolve references, preload
// each root's assets. A few units a frame keep the frame loop running.
void Scenes::advanceAsync(AsyncLoad& op) {
    try {
        int budget = kUnitsPerFrame;
        if (!m_asyncLoader) {
            const std::string& f = m_files[size_t(op.m_index)];
            m_asyncLoader = std::make_unique<SceneLoader>(m_engine, m_engine.config().assets / f, f);
            m_asyncLoader->parseScene();
            m_asyncDone = 1;
            --budget;
        }
        SceneLoader& l = *m_asyncLoader;
        const size_t roots = l.rootCount();
        // One unit to parse, one to resolve, and two per root. With three roots that is 8: unit 0
        // parses, 1 to 3 build, 4 resolves, and 5 to 7 preload roots 0 to 2. After four units the
        // progress is 0.45.
        const size_t total = 2 + 2 * roots;
        for (; budget > 0 && m_asyncDone < total; --budget, ++m_asyncDone) {
            if (m_asyncDone <= roots)
                l.buildNext();
            else if (m_asyncDone == roots + 1)
                l.resolve();
            else
                l.preload(m_asyncDone - roots - 2);
        }
        // Exactly 0.9 once all the work is done, so "ready" can be told by the value.
        op.m_progress = m_asyncDone == total ? 0.9f : float(0.9 * double(m_asyncDone) / double(total));
        // While activation is not allowed, the finished loader is kept with its roots, and later
        // calls skip the loop and test this again.
        if (m_asyncDone == total && op.allowSceneActivation) {
            activate(l, op.m_index);
            op.m_done = true;
            m_asyncLoader.reset();
        }
    } catch (const DataError& e) {
        op.m_error = e.what();
        std::fprintf(stderr, "blockstep: %s\n", printable(e.what()).c_str());
        // Destroying the loader also gives back the roots it had built.
        m_asyncLoader.reset();
    }
}

}  // namespace bs
