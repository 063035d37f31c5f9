#pragma once

namespace bs {
class Engine;
}

namespace app {

// The window's ways into the pause panel, on the HUD of the running level.
// Nothing happens where there is no HUD or no run to pause.
void pauseRun(bs::Engine& e);
// Escape and the back button: pause a run, resume a paused one.
void togglePause(bs::Engine& e);

}  // namespace app
