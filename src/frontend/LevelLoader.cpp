#include "frontend/LevelLoader.h"

#include <memory>

#include "core/Describe.h"
#include "core/Engine.h"
#include "frontend/LoadingProgress.h"
#include "scene/Scenes.h"

const bs::TypeInfo& LevelLoader::typeInfo() {
    static const bs::TypeInfo t = bs::describe<LevelLoader>("Loader")
                                      .field<&LevelLoader::loadingScreen>("loadingScreen")
                                      .field<&LevelLoader::fill>("fill")
                                      .field<&LevelLoader::text>("text")
                                      .field<&LevelLoader::loadLevelButton>("loadLevelButton")
                                      .field<&LevelLoader::_progress>("_progress")
                                      .field<&LevelLoader::clicked>("_isClicked")
                                      .action<&LevelLoader::loadLevel>("OnLoadLevelClick");
    return t;
}

void LevelLoader::loadLevel(int sceneIndex) {
    loadingScreen->setActive(true);
    loadLevelButton->interactable = false;
    startRoutine(loadRoutine(sceneIndex));
}

bs::Routine LevelLoader::loadRoutine(int sceneIndex) {
    std::shared_ptr<bs::AsyncLoad> load = bs::engine().scenes().loadAsync(sceneIndex);
    load->allowSceneActivation = false;
    while (_progress < 1) {
        if (load->failed()) {
            // No such scene, or a broken file (the engine has said which):
            // give the player the scene back rather than a screen that never ends.
            loadingScreen->setActive(false);
            co_return;
        }
        _progress = frontend::heldLoadFraction(*load);
        fill->fillAmount = _progress;
        frontend::writeLoadingText(text->text, int(double(_progress) * 100.0));
        co_await bs::nextFrame();
    }
    text->setText("Click anywhere to start.");
    while (!clicked) co_await bs::nextFrame();
    load->allowSceneActivation = true;
}

void LevelLoader::onFrame() {
    if (bs::engine().pointer().released && _progress == 1.0f) clicked = true;
}
