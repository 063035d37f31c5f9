#pragma once
#include <cstdint>

#include "app/Options.h"

namespace app {

// The seed of the game's random numbers: --seed when given; otherwise the
// clock in a window, so gift boxes differ from launch to launch, and 1
// headless, so replays repeat.
uint64_t gameSeed(const Options& o);

}  // namespace app
