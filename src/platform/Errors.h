#pragma once
#include <stdexcept>
#include <string>

namespace bs {

// Raised when code reaches through a reference to an object that is not there.
// The engine catches it at the boundary of every hook, UI action and routine
// step: that call stops, the game goes on.
struct MissingObject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad data in a scene, template, build list, script or command line; the
// message names the file and the place.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace bs
