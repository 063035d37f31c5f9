#pragma once

#include <string>
#include <vector>

#include "SpriteSet.h"

namespace artgen {

// The reference page listing every sprite and sound that is generated.
std::string atlasMarkdown(const SpriteSet& sprites, const std::vector<Sound>& sounds);

}  // namespace artgen
