#pragma once
#include <functional>

namespace bs {
class Engine;
}

namespace autoplay {
class Bot;
}

namespace app {
struct Options;
class Script;
class Recorder;

// Where a frame's pointer input comes from besides the device, and who
// writes it down; any may be null.
struct FrameInputs {
    Script* script = nullptr;
    autoplay::Bot* bot = nullptr;
    Recorder* recorder = nullptr;
};

// Runs the game in a real window until it is closed or --frames is reached.
// Runs the game in a real window until it is closed or --frames is reached.
// The window shows a first frame before loadFirstScene runs, and the sound
// starts after it.
void runWindowed(bs::Engine& e, const Options& o, const FrameInputs& in, const std::function<void()>& loadFirstScene);
// One frame as the runner drives it: script and bot input, the frame,
// the recording, snapshots.
void runFrame(bs::Engine& e, const FrameInputs& in, int frame, double dt);
// The same with a script only.
void runScriptFrame(bs::Engine& e, Script* script, int frame, double dt);

}  // namespace app
