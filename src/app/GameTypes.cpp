#include "app/GameTypes.h"

#include "core/Registry.h"
#include "flow/CanavasManager.h"
#include "flow/camerascrp.h"
#include "flow/canavas.h"
#include "flow/rewarded.h"
#include "frontend/Loader.h"
#include "frontend/scenemaganger.h"
#include "level/Endoflevelspeedzero.h"
#include "level/LastLevelOnly.h"
#include "level/LevelLinks.h"
#include "level/MoveToNextLevel.h"
#include "level/PArticleendlevl1.h"
#include "level/Postiondetector.h"
#include "level/Stuckwatch.h"
#include "level/declencheurdufeux.h"
#include "level/diepersonnage.h"
#include "level/diepersonnage1.h"
#include "level/diepersonnage2.h"
#include "level/fire.h"
#include "level/lastlevel.h"
#include "level/makecolorparobs.h"
#include "level/moveobstacle.h"
#include "level/obchangesprite.h"
#include "level/particlescpt.h"
#include "player/BlockSensor.h"
#include "player/CloneBlock.h"
#include "player/CloneBlockSensor.h"
#include "player/LedgeLift.h"
#include "player/PlatformBody.h"
#include "player/PlatformTop.h"
#include "player/PlayerCharacter.h"
#include "player/RemoveOnHazard.h"
#include "player/TapToStart.h"
#include "player/TerrainSensor.h"
#include "shop/ShopGrid.h"
#include "shop/buttonmanager.h"
#include "shop/buttonmanagerfloor.h"
#include "shop/buttonmanagerplateforme.h"
#include "state/SaveNotice.h"

namespace app {

void registerGameTypes(bs::Registry& r) {
    // Player character
    r.add<PlayerCharacter>();
    r.add<TapToStart>();
    r.add<CloneBlock>();
    r.add<PlatformBody>();
    r.add<PlatformTop>();
    r.add<RemoveOnHazard>();
    r.add<TerrainSensor>();
    r.add<CloneBlockSensor>();
    r.add<BlockSensor>();
    r.add<LedgeLift>();
    // Level hazards and progression
    r.add<diepersonnage>();
    r.add<diepersonnage1>();
    r.add<diepersonnage2>();
    r.add<PArticleendlevl1>();
    r.add<Endoflevelspeedzero>();
    r.add<MoveToNextLevel>();
    r.add<lastlevel>();
    r.add<LastLevelOnly>();
    r.add<Postiondetector>();
    r.add<LevelLinks>();
    r.add<declencheurdufeux>();
    r.add<fire>();
    r.add<moveobstacle>();
    r.add<obchangesprite>();
    r.add<particlescpt>();
    r.add<makecolorparobs>();
    r.add<Stuckwatch>();
    // Level flow
    r.add<CanavasManager>();
    r.add<camerascrp>();
    r.add<canavas>();
    r.add<rewarded>();
    // Front end
    r.add<scenemaganger>();
    r.add<Loader>();
    // Shop
    r.add<buttonmanager>();
    r.add<buttonmanagerplateforme>();
    r.add<buttonmanagerfloor>();
    r.add<ShopGrid>();
    // Every scene
    r.add<SaveNotice>();
}

}  // namespace app
