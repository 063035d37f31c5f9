#pragma once

namespace bs {

class GameObject;
class Registry;

// Cameras, sprites, particles, trails, animators and sound sources, by the
// names scene files use.
void registerPresentationTypes(Registry& r);

// Loads the sprites a scene object uses, so a scene loaded across frames has
// them decoded before it is shown.
void preloadSprites(const GameObject& o);

}  // namespace bs
