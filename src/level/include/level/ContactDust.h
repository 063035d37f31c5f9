#pragma once
#include "core/Behaviour.h"

// Contact dust: plays a particle system when its object starts touching
// terrain, a platform or a rock, and stops it when it leaves one.
class ContactDust : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef ParticleSytemeP;

    void onTriggerEnter(bs::GameObject& other) override;
    void onTriggerExit(bs::GameObject& other) override;
};
