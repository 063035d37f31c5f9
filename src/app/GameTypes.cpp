#include "app/GameTypes.h"

#include "core/Registry.h"
#include "flow/CameraFollow.h"
#include "flow/Coach.h"
#include "flow/GiftBox.h"
#include "flow/Hud.h"
#include "flow/HudCanvas.h"
#include "flow/LevelEndCoins.h"
#include "flow/LevelMapLink.h"
#include "flow/LevelMusic.h"
#include "frontend/LevelLoader.h"
#include "frontend/LevelMap.h"
#include "frontend/StartScene.h"
#include "level/BackToFirstLevel.h"
#include "level/BreakableObstacle.h"
#include "level/CoachWallZone.h"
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
#include "player/FireLook.h"
#include "player/LedgeLift.h"
#include "player/PlatformBody.h"
#include "player/PlatformTop.h"
#include "player/PlayerCharacter.h"
#include "player/RemoveOnHazard.h"
#include "player/TapToStart.h"
#include "player/TerrainSensor.h"
#include "shop/ShopButton.h"
#include "shop/ShopGrid.h"
#include "state/SaveNotice.h"

namespace app {

// The glossary of the game's behaviour types. Scene and template files, the
// state dump and the UI actions know each type by its data name (the first
// string); the C++ class says what it is, and the phrase says what it does.
// Field and action names are in each class's own table. A type registered
// here without a phrase fails the Glossary test.
void registerGameTypes(bs::Registry& r) {
    // src/player: the character, its clone blocks, the platforms, the contact sensors
    r.add<PlayerCharacter>("Personnagescrp", "the running character: run speed, stacking, fire mode, skin");
    r.add<FireLook>("FireLook", "the character's flame and embers while fire mode runs");
    r.add<TapToStart>("startgame", "the tap-to-start overlay, gone at the first touch");
    r.add<CloneBlock>("PersonnageClonescrp", "a clone block the character stacks under itself");
    r.add<PlatformBody>("P", "a platform body in the chosen look; breaks resting blocks in fire mode");
    r.add<PlatformTop>("Pup", "the top of a platform in the chosen look");
    r.add<RemoveOnHazard>("stopmouvementclone", "removes its object when it meets a hazard tagged Die");
    r.add<TerrainSensor>("colll", "the character's terrain sensor: ground and rocks block stacking");
    r.add<CloneBlockSensor>("colllclone", "the sensor on every clone block: slows and pulses the blocks it meets");
    r.add<BlockSensor>("collperclone", "the character's block sensor: slows its fall on a block");
    r.add<LedgeLift>("posecorrection", "a ledge trigger that lifts the character onto the step");
    // src/level: hazards, fire, obstacles, score gates, the level end
    r.add<SpikeHazard>("diepersonnage", "spikes: kill the character unless it is in fire mode");
    r.add<SawHazard>("diepersonnage1", "a saw: kills the character, in fire mode too");
    r.add<LavaHazard>("diepersonnage2", "lava: kills the character, in fire mode too, and burns falling blocks");
    r.add<FinishCelebration>("PArticleendlevl1", "the bursts before the finish; stacking and fire mode end");
    r.add<StopZone>("Endoflevelspeedzero", "the stop zone after the finish: what enters loses its speed");
    r.add<FinishLine>("MoveToNextLevel", "the finish line: next-level panel, coins, prompt counters");
    r.add<BackToFirstLevel>("lastlevel", "the last level's button back to level 1");
    r.add<LastLevelOnly>("LastLevelOnly", "shows one object on the last level, another elsewhere");
    r.add<ScoreGate>("Postiondetector", "a score gate: 15 points and the continue point");
    r.add<LevelLinks>("LevelLinks", "hands the scene's character to the hazards a layout placed");
    r.add<FirePickup>("declencheurdufeux", "a fire pickup: one of three towards fire mode, 5 coins");
    r.add<FireProjectile>("fire", "a fire-mode projectile that breaks small breakables");
    r.add<TrapZone>("moveobstacle", "a trap zone that slides its obstacle in once entered");
    r.add<BreakableObstacle>("obchangesprite", "an obstacle in the platform's look that fire mode breaks");
    r.add<ContactDust>("particlescpt", "dust while its object touches terrain, a platform or a rock");
    r.add<PlatformTint>("makecolorparobs", "tints its particles with the chosen platform's colour");
    r.add<StuckWatch>("Stuckwatch", "ends a run that stalls against a wall or falls below the level");
    r.add<CoachWallZone>("coachwall", "the run-up to the first wall where a new player is coached to stack");
    // src/flow: the HUD, the camera, the kept HUD canvas, the gift box
    r.add<Hud>("CanavasManager", "the HUD: run flow, score and fire counters, settings, prompts, pause, level end");
    r.add<CameraFollow>("camerascrp", "the level camera: HUD set-up at level start, leads the character");
    r.add<HudCanvas>("canavas", "keeps one HUD canvas alive across scene loads");
    r.add<GiftBox>("rewarded", "the gift-box panel: its animation and its coins");
    r.add<LevelEndCoins>("LevelEndCoins", "the level end's coins flying into the counter, the buttons held till then");
    r.add<LevelMusic>("LevelMusic", "the levels' music loop, started by PLAY, held by the pause");
    r.add<LevelMapLink>("LevelMapLink", "LEVELS and HOME: the start scene with the level map open");
    r.add<Coach>("Coach", "the first-play tips: the hint, the slowed first wall, the fire and gate lines");
    // src/frontend: the start scene and the level buttons' loading screen
    r.add<StartScene>("scenemaganger", "the start scene: privacy panel, then loads the level to resume");
    r.add<LevelLoader>("Loader", "a level button's loading screen and its tap to start");
    r.add<LevelMap>("LevelMap", "the start scene's map of the levels, one Loader button each");
    // src/shop: one behaviour over three tables, and the cards of the panels
    r.add<CharacterShop>("buttonmanager", "the buy and select buttons of the character shop");
    r.add<PlatformShop>("buttonmanagerplateforme", "the buy and select buttons of the platform shop");
    r.add<FloorShop>("buttonmanagerfloor", "the buy and select buttons of the floor shop");
    r.add<ShopGrid>("ShopGrid", "lays out a shop panel's cards and gives the buy feedback");
    // src/state: in every scene
    r.add<SaveNotice>("SaveNotice", "says so on screen when the save was moved aside or cannot be written");
}

}  // namespace app
