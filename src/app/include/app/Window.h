#pragma once

namespace bs {
class Engine;
}

namespace app {
struct Options;
class Script;

// Runs the game in a real window until it is closed or --frames is reached.
void runWindowed(bs::Engine& e, const Options& o, Script* script);
// One frame as the runner drives it: script input, the frame, snapshots.
void runScriptFrame(bs::Engine& e, Script* script, int frame, double dt);

}  // namespace app
