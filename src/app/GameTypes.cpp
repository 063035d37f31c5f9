#include "app/GameTypes.h"

#include "core/Registry.h"
#include "flow/CanavasManager.h"
#include "flow/LevelMapLink.h"
#include "flow/LevelMusic.h"
#include "flow/camerascrp.h"
#include "flow/canavas.h"
#include "flow/rewarded.h"
#include "frontend/LevelMap.h"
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
#include "player/P.h"
#include "player/PersonnageClonescrp.h"
#include "player/Personnagescrp.h"
#include "player/Pup.h"
#include "player/colll.h"
#include "player/colllclone.h"
#include "player/collperclone.h"
#include "player/posecorrection.h"
#include "player/startgame.h"
#include "player/stopmouvementclone.h"
#include "shop/ShopGrid.h"
#include "shop/buttonmanager.h"
#include "shop/buttonmanagerfloor.h"
#include "shop/buttonmanagerplateforme.h"
#include "state/SaveNotice.h"

namespace app {

void registerGameTypes(bs::Registry& r) {
    // Player character
    r.add<Personnagescrp>();
    r.add<startgame>();
    r.add<PersonnageClonescrp>();
    r.add<P>();
    r.add<Pup>();
    r.add<stopmouvementclone>();
    r.add<colll>();
    r.add<colllclone>();
    r.add<collperclone>();
    r.add<posecorrection>();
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
    r.add<LevelMusic>();    // the levels' music loop, started by PLAY
    r.add<LevelMapLink>();  // LEVELS and HOME: the start scene with the level map open
    // Front end
    r.add<scenemaganger>();
    r.add<Loader>();
    r.add<LevelMap>();  // the start scene's map of the levels, one Loader button each
    // Shop
    r.add<buttonmanager>();
    r.add<buttonmanagerplateforme>();
    r.add<buttonmanagerfloor>();
    r.add<ShopGrid>();
    // Every scene
    r.add<SaveNotice>();
}

}  // namespace app
