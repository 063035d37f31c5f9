#pragma once

#include <vector>

#include "SpriteSet.h"

namespace artgen {

// Each adds one family of sprites, drawn from scratch.
void addCharacters(SpriteSet& set);
void addCloneBlocks(SpriteSet& set);
void addPlatforms(SpriteSet& set);
void addPickups(SpriteSet& set);
void addTerrain(SpriteSet& set);
void addHazards(SpriteSet& set);
void addMarkers(SpriteSet& set);
void addParticles(SpriteSet& set);
void addUiShapes(SpriteSet& set);
void addIcons(SpriteSet& set);
void addRewards(SpriteSet& set);
void addLogo(SpriteSet& set);
void addBackdrops(SpriteSet& set);

std::vector<Sound> makeSounds();

}  // namespace artgen
