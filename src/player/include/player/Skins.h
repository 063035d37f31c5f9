#pragma once
#include <string_view>

#include "base/Math.h"

// The character colour table: the colour that tints a character's trail, hit
// box, projectiles and particles, and whether it is a single sprite (no
// animated sprite object, no extra sprite).
struct Skin {
    bs::Color color;
    bool singleSprite;
};

// Looked up by the exact decimal text of the character id; null for any other text.
const Skin* findSkin(std::string_view idText);
