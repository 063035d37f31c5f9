#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "base/OutputFile.h"

namespace bs {
class Engine;
}

namespace app {

// Writes every pointer event of a run as a replay script: each press and
// release the game saw, at its frame and screen position, so that --script
// plays the run back exactly.
class Recorder {
public:
    // Throws bs::DataError when the file cannot be written. The seed goes in
    // the file's first line: a window run draws its own.
    Recorder(const std::filesystem::path& file, uint64_t seed);
    // After frame k: the transitions the input step of frame k latched.
    void afterFrame(const bs::Engine& e, int frame);
    // The end of the run: the file is whole (and in place) once this returns.
    void finish();

private:
    bs::OutputFile m_out;
};

}  // namespace app
