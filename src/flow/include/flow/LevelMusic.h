#pragma once
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"

// The music of the levels, on the kept HUD: starts with PLAY (bound on the
// PLAY button beside CanavasManager.startgame), keeps looping across level
// loads, holds still while the pause panel is up, stops with the sound
// setting and when the HUD hides in the start scene. The setting is read
// when PLAY or the sound toggle is tapped (both carry an action of this
// class), not every frame.
class LevelMusic : public bs::Behaviour {
public:
    BS_TYPE()
    std::string clip = "music";
    bs::ObjectRef pausepanel;

    // UI action of PLAY.
    void play();
    // UI action of the sound toggle, after CanavasManager.sonoffon.
    void soundchanged();

    void onFrame() override;
    void onShown(bool shown) override;
    void onRelease() override;

private:
    void follow();
    void stop();
    bool m_started = false;  // PLAY pressed since the HUD was last shown
    bool m_wanted = false;   // ... and the sound on
    bool m_playing = false;  // this behaviour's loop is the engine's
};
