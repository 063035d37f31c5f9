#pragma once
#include "core/Behaviour.h"

namespace bs {
class Scenes;
}

// Keeps one HUD canvas alive across scene loads: the first one stays, every
// later scene's copy removes itself.
class HudCanvas : public bs::Behaviour {
public:
    BS_TYPE()
    static bs::Ref<HudCanvas> Instance;

    void onCreate() override;
    // The start scene has no HUD: a kept canvas hides there (the level-start
    // set-up shows it again).
    void onFrame() override;

private:
    const bs::Scenes* m_scenes = nullptr;  // the engine's, found once, not every frame
};
