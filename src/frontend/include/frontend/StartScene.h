#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/TypeInfo.h"
#include "frontend/LevelMap.h"
#include "ui/Image.h"
#include "ui/Label.h"

// The start scene: holds everything behind the privacy panel until the policy
// is accepted, then loads the level to resume behind a progress bar.
class StartScene : public bs::Behaviour {
public:
    BS_TYPE()
    float _progress = 0;  // real load progress; 1 = loaded, waiting for activation
    bs::Ref<bs::Image> fill;
    bs::Ref<bs::Label> text;
    bs::ObjectRef privacypannel;
    // Says where to read the page when no browser could open it.
    bs::Ref<bs::Label> nobrowser;
    // Opened instead of the saved level when a level asked for it (HOME, LEVELS).
    bs::Ref<LevelMap> levelmap;

    void onStart() override;

    // UI actions of the privacy panel.
    void acceptprivacy();
    void showprivacy();
    void showterms();
    // The level map's BACK: on to the saved level, as a launch goes.
    void closemap();

    // The loading routine: count-up, then the real progress, then activation.
    bs::Routine loadRoutine();

private:
    void openPage(const std::string& url);
    // The stored level to resume, or level 1 when it names no level.
    int levelToLoad() const;
};
