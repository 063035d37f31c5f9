#pragma once
#include <functional>

namespace bs {
class Engine;
}

namespace app {
struct Options;
class Script;

// Runs the game in a real window until it is closed or --frames is reached.
// The window shows a first frame before loadFirstScene runs, and the sound
// starts after it.
void runWindowed(bs::Engine& e, const Options& o, Script* script, const std::function<void()>& loadFirstScene);
// One frame as the runner drives it: script input, the frame, snapshots.
void runScriptFrame(bs::Engine& e, Script* script, int frame, double dt);

}  // namespace app
