#include "flow/CameraFollow.h"

#include <string>

#include <algorithm>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "flow/HudCanvas.h"
#include "player/PlayerCharacter.h"
#include "render/Camera.h"
#include "scene/Scenes.h"
#include "state/Coins.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "ui/Label.h"
#include "ui/Slider.h"

const bs::TypeInfo& CameraFollow::typeInfo() {
    using T = CameraFollow;
    static const bs::TypeInfo t = bs::describe<T>("camerascrp")
                                      .field<&T::character>("character")
                                      .field<&T::findulevel>("findulevel")
                                      .field<&T::findlevel>("findlevel");
    return t;
}

void CameraFollow::onStart() {
    bs::Engine& e = bs::engine();
    // The kept HUD hides itself away from the levels; a level shows it again.
    if (HudCanvas::Instance.alive()) HudCanvas::Instance->gameObject().setActive(true);
    Hud& hud = e.requireWithTag(tags::CanavasM()).require<Hud>();
    hud.firstlevel();
    hud.backtoprefrence();
    PlayerCharacter::current().blockStacking();

    Hud* first = liveHud();
    if (!first) throw bs::MissingObject("no CanavasManager in the scene");
    first->runPanel->setActive(false);
    const int index = e.scenes().currentIndex();
    first->levelFromLabel->setText(std::to_string(index));
    first->levelToLabel->setText(std::to_string(index + 1));
    first->slide->value = 0;
    first->levelnumber->setText("LEVEL " + std::to_string(index));

    const int coins = e.prefs().getInt(state::keys::Jetons);
    e.requireWithTag(tags::Jetons()).require<bs::Label>().setText(state::coinText(coins));
    findlevel = findulevel->position().x;
    e.prefs().setInt(state::keys::Continuegame, 2);
    e.requireWithTag(tags::life())
        .require<bs::Label>()
        .setText(std::to_string(e.prefs().getInt(state::keys::Continuegame)));
}

Hud* CameraFollow::liveHud() {
    if (!m_hud)
        if (Hud* m = Hud::find(bs::engine())) m_hud = bs::Ref<Hud>(*m);
    return m_hud.get();
}

void CameraFollow::onFrame() {
    bs::Engine& e = bs::engine();
    bs::Camera* cam = gameObject().get<bs::Camera>();
    const float characterX = character->position().x;
    float x = characterX + kLead;
    // Through a death the camera holds still: the hit throws the character
    // back across a steady frame, and the camera gives way only to keep it
    // in sight. A continue (which shows Startcontinue) follows it again.
    const PlayerCharacter* p = PlayerCharacter::find();
    Hud* hud = liveHud();
    if (cam && p && p->isDying() && hud && !hud->continueTapPanel->activeSelf()) {
        const float leftEdgeToCamera = cam->halfWidth(e.screenWidth(), e.screenHeight()) - cam->viewOffset.x;
        x = std::min(gameObject().position().x, characterX + leftEdgeToCamera - kKeepInSight);
    }
    gameObject().setPosition({x, kHeight, -10});
    if (hud) hud->slide->value = x / findlevel;
    if (cam) cam->shake = m_shake.advance(e.time().unscaledDelta);
}

void CameraFollow::shake(Shake kind) {
    if (!state::vibrationOn(bs::engine().prefs())) return;
    bs::Camera* cam = bs::Camera::main();
    if (!cam) return;
    if (auto* follow = cam->gameObject().get<CameraFollow>()) follow->m_shake.start(kind);
}
