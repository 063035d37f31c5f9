#pragma once
#include "core/Behaviour.h"

namespace bs {
class Label;
}

// A score gate: the character passing it sets the continue position and
// scores 15; then the gate is gone for the rest of the scene.
class ScoreGate : public bs::Behaviour {
public:
    BS_TYPE()
    bs::Ref<bs::Label> Score;

    void onTriggerEnter(bs::GameObject& other) override;
};
