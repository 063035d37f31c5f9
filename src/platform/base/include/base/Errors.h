#pragma once
#include <stdexcept>
#include <string>

namespace bs {

// Stops the hook, UI action or routine step that raised it, and nothing else:
// the engine catches it at the boundary of each of them and the game goes on.
struct StopOperation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Code reached through a reference to an object that is not there.
struct MissingObject : StopOperation {
    using StopOperation::StopOperation;
};

// Bad data in a scene, template, build list, script or command line; the
// message names the file and the place.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace bs
