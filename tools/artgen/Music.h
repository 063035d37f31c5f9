#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// The game's music: a minute of upbeat C major at 120 beats a minute that
// loops without a seam (the last bar leads back into the first, and every
// note still ringing at the end carries on at the start). Mixed quieter than
// the effects so that they stay on top.
std::vector<std::int16_t> makeMusic();

}  // namespace artgen
