#pragma once
#include <functional>
#include <string>

#include "app/Options.h"

namespace bs {
class Engine;
class Registry;
}  // namespace bs

namespace app {

// Exit status of a run whose progress did not all reach the store.
constexpr int kExitUnsaved = 3;

// Runs the game as the command line asks. Returns the exit status; bad
// arguments and bad data give one line on stderr and a non-zero status.
// extraTypes lets tests add behaviour types of their own.
int run(const Options& o, const std::function<void(bs::Registry&)>& extraTypes = {});
// Prints the one line that ends a run; in the browser the page shows it too,
// with a way to reload.
void reportStop(const std::string& why);
// What a run leaves at its end: the --dump and --screenshot files.
void finishRun(bs::Engine& e, const Options& o);

}  // namespace app
