#pragma once

namespace bs {
class Engine;
}

namespace app {

// Every button click plays the "click" sound while the sound setting is on.
void installClickSound(bs::Engine& e);

}  // namespace app
