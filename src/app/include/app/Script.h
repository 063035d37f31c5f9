#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "base/Math.h"

namespace bs {
class Engine;
class GameObject;
}  // namespace bs

namespace app {

// A replay script: timed pointer input and snapshots, one event a line.
struct ScriptEvent {
    enum class Kind { Down, Up, Tap, Hold, Click, Dump, Screenshot } kind;
    int frame = 0;
    int line = 0;
    bool hasPosition = false;
    bs::Vec2 position;
    int holdFrames = 0;
    std::string text;  // object name or file
};

// The first shown scene object of that name with a button, or null.
const bs::GameObject* activeButtonNamed(bs::Engine& e, const std::string& name);

class Script {
public:
    // Throws bs::DataError naming the file and line.
    static Script parse(const std::filesystem::path& file);
    static Script parseText(const std::string& text, const std::string& displayName);

    // The input step of frame k: feeds the pointer. A click naming no active
    // button throws bs::DataError.
    void applyInput(int frame, bs::Engine& e);
    // Snapshots asked for frame k, taken after it.
    std::vector<const ScriptEvent*> snapshotsAfter(int frame) const;
    int lastFrame() const;
    const std::vector<ScriptEvent>& events() const { return m_events; }

private:
    struct Release {
        int frame;
        bs::Vec2 at;
    };
    std::string m_file;
    std::vector<ScriptEvent> m_events;
    std::vector<Release> m_releases;
};

}  // namespace app
