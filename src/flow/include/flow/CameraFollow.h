#pragma once
#include "core/Behaviour.h"
#include "flow/Hud.h"

// The level camera: the level-start set-up of the HUD, then every frame it
// leads the character and fills the progress slider.
class CameraFollow : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef character;
    bs::ObjectRef findulevel;
    float findlevel = 0;
    // Framing: the camera stands `lead` units plus `aheadShare` of half the
    // view's width ahead of the character, so the same share of the screen
    // lies ahead at every aspect; it keeps the height `height` whatever the
    // character does.
    float lead = 1.5f;
    float aheadShare = 0;
    float height = 0;

    static constexpr float kKeepInSight = 1.5f;  // units between a dying character and the left edge

    void onStart() override;
    void onFrame() override;

private:
    Hud* liveHud();  // the first live HUD, found once, not every frame
    bs::Ref<Hud> m_hud;
};
