#pragma once
#include "core/Behaviour.h"

// The way from a level to the level map: LEVELS on the start panel and HOME
// on the pause panel. The map lives in the start scene, so this asks the next
// start scene to open it instead of resuming the saved level, and loads it.
class LevelMapLink : public bs::Behaviour {
public:
    BS_TYPE()
    // UI action.
    void openmap();
};
