#include "app/GameTypes.h"

#include "core/Registry.h"
#include "flow/CameraFollow.h"
#include "flow/GiftBox.h"
#include "flow/Hud.h"
#include "flow/HudCanvas.h"
#include "frontend/LevelLoader.h"
#include "frontend/StartScene.h"
#include "level/BackToFirstLevel.h"
#include "level/BreakableObstacle.h"
#include "level/ContactDust.h"
#include "level/FinishCelebration.h"
#include "level/FinishLine.h"
#include "level/FirePickup.h"
#include "level/FireProjectile.h"
#include "level/LastLevelOnly.h"
#include "level/LavaHazard.h"
#include "level/LevelLinks.h"
#include "level/PlatformTint.h"
#include "level/SawHazard.h"
#include "level/ScoreGate.h"
#include "level/SpikeHazard.h"
#include "level/StopZone.h"
#include "level/StuckWatch.h"
#include "level/TrapZone.h"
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
    r.add<SpikeHazard>();
    r.add<SawHazard>();
    r.add<LavaHazard>();
    r.add<FinishCelebration>();
    r.add<StopZone>();
    r.add<FinishLine>();
    r.add<BackToFirstLevel>();
    r.add<LastLevelOnly>();
    r.add<ScoreGate>();
    r.add<LevelLinks>();
    r.add<FirePickup>();
    r.add<FireProjectile>();
    r.add<TrapZone>();
    r.add<BreakableObstacle>();
    r.add<ContactDust>();
    r.add<PlatformTint>();
    r.add<StuckWatch>();
    // Level flow
    r.add<Hud>();
    r.add<CameraFollow>();
    r.add<HudCanvas>();
    r.add<GiftBox>();
    // Front end
    r.add<StartScene>();
    r.add<LevelLoader>();
    // Shop
    r.add<buttonmanager>();
    r.add<buttonmanagerplateforme>();
    r.add<buttonmanagerfloor>();
    r.add<ShopGrid>();
    // Every scene
    r.add<SaveNotice>();
}

}  // namespace app
