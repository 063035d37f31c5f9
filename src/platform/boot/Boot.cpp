#include "boot/Boot.h"

#include "core/EngineAccess.h"
#include "core/Registry.h"
#include "physics/Physics.h"
#include "physics/PhysicsTypes.h"
#include "render/PresentationTypes.h"
#include "scene/SceneLoader.h"
#include "scene/Scenes.h"
#include "ui/Ui.h"
#include "ui/UiTypes.h"

namespace bs {

std::unique_ptr<Engine> createEngine(EngineConfig config, std::unique_ptr<PrefStore> prefs) {
    auto e = std::make_unique<Engine>(std::move(config), std::move(prefs));
    registerUiTypes(e->registry());
    registerPhysicsTypes(e->registry());
    registerPresentationTypes(e->registry());
    EngineAccess::install(*e, std::make_unique<Physics>(*e), EngineAccess::physicsSlot());
    EngineAccess::install(*e, std::make_unique<Ui>(*e), EngineAccess::uiSlot());
    EngineAccess::install(*e, std::make_unique<Scenes>(*e), EngineAccess::scenesSlot());
    EngineAccess::setTemplateLoader(*e, &loadTemplateFile);
    EngineAccess::setAssetPreloader(*e, &preloadSprites);
    return e;
}

}  // namespace bs
