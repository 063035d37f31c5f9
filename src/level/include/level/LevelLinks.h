#pragma once
#include "core/Behaviour.h"

// Hazards placed by a level layout are template copies and cannot name the
// scene's character. One object of the level scene carries this behaviour
// with the character and its hit box; on start it hands them to every death
// trigger of the scene that has none of its own (hand-placed hazards may set
// them through overrides).
class LevelLinks : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef Personnage;
    bs::ObjectRef personnagecd;

    void onStart() override;
};
