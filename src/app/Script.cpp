#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "base/Compat.h"
#include "base/Errors.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace app {
using bs::DataError;

namespace {
bool toInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}
// Coordinates are finite: from_chars would take "inf" and "nan".
bool toFloat(const std::string& s, float& out) {
    auto r = bs::fromChars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty() && std::isfinite(out);
}
}  // namespace

const bs::GameObject* activeButtonNamed(bs::Engine& e, const std::string& name) {
    for (bs::GameObject* o : e.sceneObjects())
        if (o->name() == name && o->shown() && o->get<bs::Button>()) return o;
    return nullptr;
}

Script Script::parse(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw DataError(file.string() + ": is a folder, not a script");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str(), file.string());
}

namespace {

// One line of a script, read into an event; every mistake is one error that
// names the file and the line.
class LineReader {
public:
    LineReader(const std::string& line, int lineNo, const std::string& file)
        : m_line(line), m_lineNo(lineNo), m_file(file) {
        std::istringstream words(line);
        for (std::string x; words >> x;) m_words.push_back(x);
    }

    bool empty() const { return m_words.empty(); }

    ScriptEvent read() {
        ScriptEvent ev{};
        ev.line = m_lineNo;
        if (!toInt(m_words[0], ev.frame) || ev.frame < 1 || ev.frame > kMaxFrames)
            fail("'" + m_words[0] + "' is not a frame number (1 to " + std::to_string(kMaxFrames) + ")");
        if (m_words.size() < 2) fail("missing event after the frame number");
        readEvent(m_words[1], ev);
        return ev;
    }

private:
    [[noreturn]] void fail(const std::string& msg) const {
        throw DataError(m_file + ":" + std::to_string(m_lineNo) + ": " + msg);
    }

    void readEvent(const std::string& kind, ScriptEvent& ev) const {
        using K = ScriptEvent::Kind;
        if (kind == "down" || kind == "up" || kind == "tap") {
            ev.kind = kind == "down" ? K::Down : kind == "up" ? K::Up : K::Tap;
            position(2, kind, ev);
        } else if (kind == "hold") {
            ev.kind = K::Hold;
            if (m_words.size() < 3 || !toInt(m_words[2], ev.holdFrames) || ev.holdFrames < 1 ||
                ev.holdFrames > kMaxFrames)
                fail("'hold' needs a number of frames (1 to " + std::to_string(kMaxFrames) + ")");
            position(3, kind, ev);
        } else if (kind == "click") {
            ev.kind = K::Click, ev.text = rest(kind, "an object name");
        } else if (kind == "dump" || kind == "screenshot") {
            ev.kind = kind == "dump" ? K::Dump : K::Screenshot, ev.text = rest(kind, "a file");
        } else {
            fail("unknown event '" + kind + "'");
        }
    }

    // Optional screen coordinates X Y from word `at` on.
    void position(size_t at, const std::string& kind, ScriptEvent& ev) const {
        if (m_words.size() == at) return;
        if (m_words.size() != at + 2 || !toFloat(m_words[at], ev.position.x) ||
            !toFloat(m_words[at + 1], ev.position.y))
            fail("expected screen coordinates X Y after '" + kind + "'");
        ev.hasPosition = true;
    }

    // Names and files may hold spaces: the rest of the line after the kind.
    std::string rest(const std::string& kind, const char* what) const {
        std::string r = m_line.substr(m_line.find(kind) + kind.size());
        r.erase(0, r.find_first_not_of(" \t"));
        r.erase(r.find_last_not_of(" \t\r") + 1);
        if (r.empty()) fail(std::string("'") + kind + "' needs " + what);
        return r;
    }

    const std::string& m_line;
    int m_lineNo;
    const std::string& m_file;
    std::vector<std::string> m_words;
};

}  // namespace

Script Script::parseText(const std::string& text, const std::string& displayName) {
    Script s;
    s.m_file = displayName;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        LineReader reader(line, lineNo, displayName);
        if (!reader.empty()) s.m_events.push_back(reader.read());
    }
    return s;
}

void Script::applyInput(int frame, bs::Engine& e) {
    bs::Input& in = e.input();
    const bs::Vec2 centre{e.screenWidth() / 2.0f, e.screenHeight() / 2.0f};
    for (size_t i = 0; i < m_releases.size();) {
        if (m_releases[i].frame == frame) {
            in.up(m_releases[i].at);
            m_releases.erase(m_releases.begin() + long(i));
        } else {
            ++i;
        }
    }
    for (const ScriptEvent& ev : m_events) {
        if (ev.frame != frame) continue;
        const bs::Vec2 at = ev.hasPosition ? ev.position : centre;
        switch (ev.kind) {
            case ScriptEvent::Kind::Down:
                in.down(at);
                break;
            case ScriptEvent::Kind::Up:
                in.up(ev.hasPosition ? ev.position : in.pointer().position);
                break;
            case ScriptEvent::Kind::Tap:
                in.down(at);
                m_releases.push_back({frame + 1, at});
                break;
            case ScriptEvent::Kind::Hold:
                in.down(at);
                m_releases.push_back({frame + ev.holdFrames, at});
                break;
            case ScriptEvent::Kind::Click: {
                const bs::GameObject* target = activeButtonNamed(e, ev.text);
                if (!target)
                    throw DataError(m_file + ":" + std::to_string(ev.line) + ": no active button named '" + ev.text +
                                    "'");
                const bs::Rect r = e.ui().rectOf(*target);
                const bs::Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
                in.down(c);
                m_releases.push_back({frame + 1, c});
                break;
            }
            case ScriptEvent::Kind::Dump:
            case ScriptEvent::Kind::Screenshot:
                break;
        }
    }
}

std::vector<const ScriptEvent*> Script::snapshotsAfter(int frame) const {
    std::vector<const ScriptEvent*> out;
    for (const ScriptEvent& ev : m_events)
        if (ev.frame == frame && (ev.kind == ScriptEvent::Kind::Dump || ev.kind == ScriptEvent::Kind::Screenshot))
            out.push_back(&ev);
    return out;
}

int Script::lastFrame() const {
    int last = 0;
    for (const ScriptEvent& ev : m_events)
        last = std::max(last, ev.frame + (ev.kind == ScriptEvent::Kind::Hold ? ev.holdFrames : 0));
    return last;
}

}  // namespace app
