#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/TypeInfo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

// A level button's loading screen: loads a scene by build index behind a
// progress bar and starts it on the player's next tap. One Loader serves one
// load; its button stays disabled from the first click on.
class LevelLoader : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef loadingScreen;
    bs::Ref<bs::Image> fill;
    bs::Ref<bs::Label> text;
    bs::Ref<bs::Button> loadLevelButton;
    float _progress = 0;  // 1 = loaded, waiting for the tap
    bool clicked = false;

    // UI action of loadLevelButton; the scene sets the build index.
    void loadLevel(int sceneIndex);
    bs::Routine loadRoutine(int sceneIndex);

    // The tap detector.
    void onFrame() override;
};
