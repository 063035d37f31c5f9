#pragma once
#include "core/Behaviour.h"
#include "flow/Hud.h"
#include "level/DeathCause.h"

// The two dead ends of a run that no hazard catches: a character that makes
// no headway for `kStillLimit` seconds of game time (pinned against a wall it
// did not stack over), and one that falls below the level's lowest ground.
// Either ends the run as a death does, through the same game-over panel, with
// the watch's own sound as the cue. One object of each level scene carries it;
// `LevelLinks` hands it the character like the death triggers.
class StuckWatch : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Personnage;
    bs::ObjectRef personnagecd;
    bs::ObjectRef ParticleSytemedie;
    float stillTime = 0;     // game time since the character last moved on
    float bestX = 0;         // the furthest x of this stretch of the run
    float lowestGround = 0;  // the bottom of the lowest "Groundup" collider

    static constexpr float kStillLimit = 2.0f;
    static constexpr float kHeadway = 0.05f;   // units that count as moving on
    static constexpr float kHalfSize = 0.25f;  // the character is one cell
    static constexpr float kReach = 0.15f;     // how near its front a face counts as pinning it

    void onStart() override;
    void onFrame() override;

private:
    void endRun(DeathCause cause);
    bool pinnedUnderCeiling() const;
    bool runIsOn();
    bs::Ref<Hud> m_hud;  // found once, not every frame
};
