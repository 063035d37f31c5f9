#pragma once
#include "core/Behaviour.h"

namespace bs {
class Engine;
class Label;
class UiRect;
}  // namespace bs

// The first-play tips, each shown once and remembered in the store
// (state/Onboarding.h): the tap-and-hold hint when the first run starts, a
// line at the first fire pickup and at the first score gate, and at the first
// wall slow motion with a pulsing hand until the player stacks. Time then
// stands still at the last point where a press still clears the wall, so a
// press always gets over it. Lives on the HUD object beside the HUD.
class Coach final : public bs::Behaviour {
public:
    BS_TYPE()
    // The coach of the level's HUD, or null.
    static Coach* find(bs::Engine& e);

    bs::ObjectRef taphint;  // the `startgame` overlay, kept hidden: each first run shows a copy
    bs::ObjectRef tip;      // the panel of the one-line tips
    bs::Ref<bs::Label> tiptext;
    bs::ObjectRef wallhand;  // the hand and its line at the first wall
    bs::ObjectRef hand;      // the image that pulses
    // The start panel's "Tap and hold" line: only for a player who has had the
    // overlay, so a new one is not told twice in a row.
    bs::ObjectRef starthint;
    float slowScale = 0.3f;  // the time scale the wall eases into
    float tipSeconds = 2.6f;
    // The state, dumped: the wall coaching, where time stops, the tip's time left.
    bool coaching = false;
    float freezeX = 0;
    float tipLeft = 0;

    static constexpr float kEasePerSecond = 3.0f;  // time scale lost per real second
    static constexpr float kMinTipSeconds = 1.2f;  // before a waiting tip replaces it
    static constexpr float kPulseHz = 1.6f;
    static constexpr float kPulse = 0.14f;

    void onStart() override;
    void onFrame() override;

    // What the game tells it.
    void runStarted();
    void passedGate();
    void pickedFire();
    // The character entered the zone before the first wall: `stopAtX` is where
    // time stops (the character's x), `groundY` the y of a character on the
    // ground there.
    void nearWall(float stopAtX, float groundY);
    // The start panel has just been put up.
    void startPanelShown();
    // The settings' "show tips again" (UI action).
    void showtipsagain();

private:
    void showTip(const char* text);
    void tickTip(float dt);
    void coachWall(float dt);
    void endWall();
    static void pulse(bs::UiRect& r, float size);
    int m_blocksBefore = 0;
    const char* m_waitingTip = nullptr;
    float m_tipShownFor = 0;
    float m_handSize = 0;
    bs::ObjectRef m_hintCopy;
    bs::ObjectRef m_hintFinger;  // the copy's hand, pulsing until the first press takes the copy
    float m_fingerSize = 0;
};
