#pragma once
#include "core/Behaviour.h"
#include "flow/Hud.h"
#include "flow/ScreenShake.h"

// The level camera: the level-start set-up of the HUD, then every frame it
// stands 1.5 units ahead of the character at height 0 and fills the progress
// slider. Where the picture sits around that point (the ground low on the
// screen, most of the view ahead) is the Camera's viewOffset in the scene.
class CameraFollow : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef character;
    bs::ObjectRef findulevel;
    float findlevel = 0;

    static constexpr float kLead = 1.5f;
    static constexpr float kHeight = 0;
    static constexpr float kKeepInSight = 1.5f;  // units between a dying character and the left edge

    void onStart() override;
    void onFrame() override;

    // Shakes the picture of the level's camera when the vibration setting is
    // on; only the drawing moves, never the camera, the world or the input.
    static void shake(Shake kind);

private:
    Hud* liveHud();  // the first live HUD, found once, not every frame
    bs::Ref<Hud> m_hud;
    ScreenShake m_shake;
};
