#pragma once
#include "core/Behaviour.h"

// The button of the last level: back to the first level through the start
// scene.
class BackToFirstLevel : public bs::Behaviour {
public:
    BS_TYPE()
    void loadfirstlevel();  // UI action
};
