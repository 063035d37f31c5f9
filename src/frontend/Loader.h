#pragma once
#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TypeInfo.h"

// A level button's loading screen: loads a scene by build index behind a
// progress bar and starts it on the player's next tap. One Loader serves one
// load; its button stays disabled from the first click on.
class Loader : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef loadingScreen;
    bs::Ref<bs::Image> fill;
    bs::Ref<bs::Label> text;
    bs::Ref<bs::Button> loadLevelButton;
    float _progress = 0;  // 1 = loaded, waiting for the tap
    bool _isClicked = false;

    // UI action of loadLevelButton; the scene sets the build index.
    void OnLoadLevelClick(int sceneIndex);
    bs::Routine LoadAsync(int sceneIndex);

    // The tap detector.
    void onFrame() override;
};
