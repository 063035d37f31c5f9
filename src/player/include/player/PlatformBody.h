#pragma once
#include "core/Behaviour.h"

// A platform body: shows the chosen platform and, while the character fires,
// breaks every clone block resting on it for a coin each.
class PlatformBody : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef ParticleSytemedieclone;
    bs::ObjectRef PersonnageClone;

    void onStart() override;
    void onCollisionStay(bs::GameObject& other) override;
};
