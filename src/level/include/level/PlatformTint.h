#pragma once
#include "base/Math.h"
#include "core/Behaviour.h"

namespace bs {
class ParticleSystem;
}

// Tints its object's particles with the colour of the chosen platform, once,
// on start. An id without a colour keeps the scene's `TR`.
class PlatformTint : public bs::Behaviour {
public:
    BS_TYPE()
    bs::Color TR{1, 1, 1, 1};
    bs::Ref<bs::ParticleSystem> ps;

    void onStart() override;
};

// The particle colour of a platform id ("Ob1"), null for ids without one.
const bs::Color* platformColour(int id);
