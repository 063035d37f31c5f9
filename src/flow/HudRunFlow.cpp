#include <string>

#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "state/Decimal.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"
#include "ui/Label.h"
#include "ui/UiRect.h"

namespace hud::run {

bool isOn(const Hud& h) {
    return h.runPanel->activeSelf() && !h.continueTapPanel->activeSelf() && !h.gameOverPanel->activeSelf() &&
           !h.NextLevel->activeSelf() && !h.pausePanel->activeSelf();
}

void start(Hud& h) {
    h.runPanel->setActive(true);
    h.startPanel->setActive(false);
    h.optionsPanel->setActive(false);
    PlayerCharacter::current().startRunning();
}

namespace {
// Beside CONTINUE, as its mirror about the panel's centre; alone, in the centre.
void placeRestart(Hud& h) {
    if (!h.restartButton) return;
    bs::UiRect& r = h.restartButton->require<bs::UiRect>();
    const float x = h.continueButton->activeSelf() ? 1 - h.continueButton->require<bs::UiRect>().anchorMin.x : 0.5f;
    r.anchorMin.x = r.anchorMax.x = x;
}
}  // namespace

void gameOver(Hud& h) {
    PlayerCharacter::current().resetFireMode();
    h.gameOverPanel->setActive(true);
    h.runPanel->setActive(false);
    h.Score->setText(h.runningScore->text);
    prefs().setInt(state::keys::Score, 0);
    h.continueButton->setActive(prefs().getInt(state::keys::Continuegame) != 0);
    placeRestart(h);
    const int score = state::parseDecimal(h.Score->text, "the game-over score label");
    if (score > prefs().getInt(state::keys::BestScore)) prefs().setInt(state::keys::BestScore, score);
    h.BestScore->setText(std::to_string(prefs().getInt(state::keys::BestScore)));
    // Last, so a HUD without the line still gets the rest of its panel.
    const char* cause = h.endCause ? h.endCause : Hud::kNoDeathCause;
    h.endCause = nullptr;
    h.deathCauseLabel->setText(cause);
}

namespace {
// Back at the continue point, upright and still, with no ribbon from where
// the run ended.
void placeAtContinuePoint(bs::GameObject& player) {
    bs::Body& body = player.require<bs::Body>();
    body.setFreezeRotation(true);
    player.setPosition({prefs().getFloat(state::keys::Positiondux) + 0.5f, prefs().getFloat(state::keys::Positionduy),
                        player.position().z});
    body.setVelocity({0, 0});
    player.setRotation(0);
    if (auto* trail = player.get<bs::Trail>()) {
        trail->clear();
        trail->emitting = true;
    }
}
}  // namespace

void continueFromGate(Hud& h) {
    bs::Engine& e = bs::engine();
    const int left = prefs().getInt(state::keys::Continuegame) - 1;
    prefs().setInt(state::keys::Continuegame, left);
    if (bs::GameObject* life = e.findWithTag(tags::life())) life->require<bs::Label>().setText(std::to_string(left));
    h.gameOverPanel->setActive(false);
    h.runPanel->setActive(true);

    bs::GameObject& player = e.requireWithTag(tags::Player());
    placeAtContinuePoint(player);
    player.require<bs::SpriteRenderer>().color = {1, 1, 1, 1};
    PlayerCharacter& p = PlayerCharacter::current();
    e.requireWithTag(tags::PersonnageCDtag()).require<bs::SpriteRenderer>().color = p.TR;
    p.enableHitBox();
    e.forEachWithTag(tags::PlayerClone(), [](bs::GameObject& b) { bs::destroy(b); });
    e.time().timeScale = 1;
    h.continueTapPanel->setActive(true);
}

void runOnAfterContinue(Hud& h) {
    bs::Engine& e = bs::engine();
    e.time().timeScale = 1;
    h.continueTapPanel->setActive(false);
    PlayerCharacter& p = PlayerCharacter::current();
    p.SetVelocity(PlayerCharacter::kRunSpeed, 0);
    e.forEachWithTag(tags::PlayerClone(), [](bs::GameObject& b) { bs::destroy(b); });
    p.revive();
    setMessages("Congratulations, 100 coins have been added successfully to your account");
}

void restart(Hud& h) {
    bs::engine().time().timeScale = 1;
    h.runningScore->setText("0");
    panels::backToStart(h);
    panels::reloadLevel();
}

}  // namespace hud::run
