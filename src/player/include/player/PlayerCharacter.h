#pragma once
#include "base/Math.h"
#include "core/Behaviour.h"

namespace bs {
class Body;
class Slider;
class ParticleSystem;
}  // namespace bs

// The running character: keeps the run speed, turns taps and holds into stack
// actions, starts fire mode, and applies the chosen skin on creation. Other
// behaviours reach it through `instance`.
class PlayerCharacter : public bs::Behaviour {
public:
    BS_TYPE()
    static bs::Ref<PlayerCharacter> instance;

    bs::Ref<bs::Body> RB;
    bs::ObjectRef PersonnageClone;
    bs::ObjectRef Personnage;
    // Written when a run starts and kept for the scene files and the dump;
    // the controller runs at kRunSpeed itself, so nothing reads it.
    float vitesse = 3.5f;
    float Maxjump = 0;
    bool isBlocked = false;
    bool isfiring = false;
    bs::Color TR{1, 1, 1, 1};
    bs::ObjectRef die;
    float timercalculation = 0;
    bs::ObjectRef PersonnageCD;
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
    bool isdeing = false;
    bool stopfire = false;
    bs::ObjectRef personnagecd;
    bs::ObjectRef newsprite;

    static constexpr float kRunSpeed = 3.5f;
    static constexpr float kStackInterval = 0.125f;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void SetVelocity(float xVelocity, float yVelocity);
    void createsquare();
    void enablediebox();
    bs::Routine Fireon();

private:
    void applySkin();
};
