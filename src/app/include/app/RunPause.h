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
// Escape and the back button as the window delivers them: the BACK of the
// panel on top (a button tagged "BackKey" that a tap would reach), else a
// pause of the running level. Under a modal with no such button shown (game
// over, the gift box while it pays out) nothing happens.
void pressBack(bs::Engine& e);

}  // namespace app
