#pragma once
// The parts of the HUD, one concern each, behind the one Hud behaviour
// (flow/Hud.h) that the data names: its fields are the panels and labels
// every part works on, its actions forward here. Only src/flow includes this.
#include "core/Routine.h"

class Hud;
namespace bs {
class PrefStore;
}

namespace hud {

// Shared by the parts.
bs::PrefStore& prefs();
void playSound(const Hud& h, const char* clip);  // only when sound is on
void setMessages(const char* text);              // every label tagged "message"

// The start panel and the three shop panels.
namespace panels {
void showCharacterShop(Hud& h);
void showPlatformShop(Hud& h);
void showFloorShop(Hud& h);
void backToStart(Hud& h);  // also the level-start set-up and Restart
void levelStart(Hud& h);
void afterCharacterChoice(Hud& h);
void reloadLevel();  // a chosen skin shows on the character only once it is rebuilt
}  // namespace panels

// A run: started, ended by a death, continued, restarted.
namespace run {
bool isOn(const Hud& h);
void start(Hud& h);
void gameOver(Hud& h);
void continueFromGate(Hud& h);
void runOnAfterContinue(Hud& h);
void restart(Hud& h);
}  // namespace run

// The running score and the fire counter.
namespace counters {
bs::Routine addToScore(Hud& h, int points, const char* shown);
bs::Routine showFireCount(Hud& h);
}  // namespace counters

// The sound and vibration toggles.
namespace settings {
void showStored(Hud& h);
void toggleSound(Hud& h);
void toggleVibration(Hud& h);
}  // namespace settings

// The rate prompt and the gift box, one at a time over the next-level panel.
namespace prompts {
void showRate(Hud& h);
void hideRate(Hud& h);
void rate(Hud& h);
void showGiftBox(Hud& h);
void oneAtATime(Hud& h);
}  // namespace prompts

// Pause: the time and the stacking held, and given back.
namespace pausing {
bool isPaused(const Hud& h);
void showButtonWhilePausable(Hud& h);
void pause(Hud& h);
void resume(Hud& h);
void restart(Hud& h);
void home(Hud& h);
}  // namespace pausing

// The level end: the next-level panel, its score, the next scene.
namespace levelEnd {
void showNextLevelPanel(Hud& h);
void loadNextLevel();
}  // namespace levelEnd

}  // namespace hud
