#include "app/Recorder.h"

#include <charconv>
#include <string>

#include "base/Compat.h"
#include "base/Errors.h"
#include "core/Engine.h"

namespace app {

namespace {
// Shortest text that reads back as the same float.
std::string exact(float v) {
    char buf[32];
    const auto r = bs::toChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

Recorder::Recorder(const std::filesystem::path& file, uint64_t seed) : m_out(file) {
    m_out.write("# recorded by blockstep --record with --seed " + std::to_string(seed) +
                ": every press and release, at its frame\n");
}

void Recorder::finish() { m_out.finish(); }

void Recorder::afterFrame(const bs::Engine& e, int frame) {
    const bs::Pointer& p = e.pointer();
    if (!p.pressed && !p.released) return;
    const std::string at = exact(p.position.x) + " " + exact(p.position.y);
    m_out.write(std::to_string(frame) + (p.pressed ? " down " : " up ") + at + '\n');
}

}  // namespace app
