#include "app/Seed.h"

#include <chrono>

namespace app {

uint64_t gameSeed(const Options& o) {
    if (o.seedGiven || o.headless) return o.seed;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const uint64_t t = uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return t == 0 ? 1 : t;
}

}  // namespace app
