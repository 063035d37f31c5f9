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

Recorder::Recorder(const std::filesystem::path& file, uint64_t seed)
    : m_file(file), m_out(file, std::ios::binary | std::ios::trunc) {
    if (!m_out) throw bs::DataError(file.string() + ": cannot be written");
    m_out << "# recorded by blockstep --record with --seed " << seed << ": every press and release, at its frame\n";
}

void Recorder::afterFrame(const bs::Engine& e, int frame) {
    const bs::Pointer& p = e.pointer();
    if (!p.pressed && !p.released) return;
    const std::string at = exact(p.position.x) + " " + exact(p.position.y);
    m_out << frame << (p.pressed ? " down " : " up ") << at << '\n';
    m_out.flush();
    if (!m_out) throw bs::DataError(m_file.string() + ": cannot be written");
}

}  // namespace app
