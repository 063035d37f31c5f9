#pragma once
#include <cstdint>

#include "base/Math.h"
#include "core/Behaviour.h"

namespace bs {
class Body;
class Slider;
class ParticleSystem;
}  // namespace bs

// The running character: keeps the run speed, turns taps and holds into stack
// actions, runs fire mode, and applies the chosen skin on creation. It owns
// its run state (stacking blocked, firing, dying, fire mode ending): others
// read it and change it only through the verbs below. The scene's one
// character is PlayerCharacter::current().
class PlayerCharacter : public bs::Behaviour {
public:
    BS_TYPE()
    // The scene's character; a missing-object error (the caller's operation
    // stops) when there is none.
    static PlayerCharacter& current();
    // The same, or null when there is none.
    static PlayerCharacter* find();

    bs::Ref<bs::Body> RB;
    bs::ObjectRef PersonnageClone;
    bs::ObjectRef Personnage;
    // Written when a run starts and kept for the scene files and the dump;
    // the controller runs at kRunSpeed itself, so nothing reads it.
    float vitesse = 3.5f;
    float Maxjump = 0;
    bs::Color TR{1, 1, 1, 1};
    bs::ObjectRef die;
    float holdTime = 0;
    bs::ObjectRef hitBox;
    int i = 0;
    bs::ObjectRef Fire;
    bs::ObjectRef slide;
    bs::Ref<bs::Slider> slide1;
    bs::Ref<bs::ParticleSystem> ps;
    bs::Ref<bs::ParticleSystem> psd;
    // Reset to kStackInterval at creation, at fire start and end and at game
    // over, and dumped; a hold stacks at the fixed kStackInterval, so nothing
    // reads it.
    float FI = 0.125f;
    bs::ObjectRef personnagecd;
    bs::ObjectRef newsprite;

    static constexpr float kRunSpeed = 3.5f;
    static constexpr float kStackInterval = 0.125f;
    static constexpr int kPickupsForFire = 3;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // The run state, read.
    bool stackingBlocked() const { return m_stackingBlocked; }
    bool isFiring() const { return m_firing; }
    bool isDying() const { return m_dying; }
    bool fireModeEnding() const { return m_fireModeEnding; }

    // The run state, changed.
    void blockStacking() { m_stackingBlocked = true; }
    void allowStacking() { m_stackingBlocked = false; }
    void startRunning();                             // the run speed, stacking on
    void startDying();                               // a hazard struck: stacking off
    void revive();                                   // a continue: alive again, stacking on
    void endFireMode() { m_fireModeEnding = true; }  // at its next tick
    void resetFireMode();                            // game over: the next fire mode runs in full
    // A pickup counted in the store ("FIRE"); the count it reached. The
    // character starts fire mode on the frame the count reaches
    // kPickupsForFire, however the count got there.
    int addFirePickup();

    void SetVelocity(float xVelocity, float yVelocity);
    void stackBlock();
    void enableHitBox();
    bs::Routine runFireMode();
    void startFireModeWhenCounted();

private:
    friend struct RunStateForTests;  // tests/support: stages a state no short run reaches

    void applySkin();
    void startFireMode();

    bool m_stackingBlocked = false;           // data name "isBlocked"
    bool m_firing = false;                    // "isfiring"
    bool m_dying = false;                     // "isdeing"
    bool m_fireModeEnding = false;            // "stopfire"
    uint64_t m_seenStoreWrites = UINT64_MAX;  // the first frame reads the count
};
