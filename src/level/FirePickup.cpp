#include "level/FirePickup.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "level/Feedback.h"
#include "level/HudCall.h"
#include "physics/BoxCollider.h"
#include "player/PlayerCharacter.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "state/Coins.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"

const bs::TypeInfo& FirePickup::typeInfo() {
    static const bs::TypeInfo t = bs::describe<FirePickup>("declencheurdufeux");
    return t;
}

void FirePickup::onStart() {
    const int obf = state::readWithDefault(bs::engine().prefs(), state::keys::Obf, state::defaults::Obf);
    gameObject().require<bs::SpriteRenderer>().setSprite(std::to_string(obf));
}

void FirePickup::onTriggerEnter(bs::GameObject& other) {
    if (!other.compareTag(tags::Player())) return;
    const int count = PlayerCharacter::current().addFirePickup();
    state::creditCoins(kCoins);
    callHud(*this, "FirecounterOn", &Hud::FirecounterOn);
    gameObject().require<bs::BoxCollider>().setEnabled(false);
    gameObject().require<bs::SpriteRenderer>().color = kSpent;
    playFeedback(*this, 0, count == PlayerCharacter::kPickupsForFire ? kFireModeClip : nullptr);
    sparkle();
}

// The children with particles burst; the others (its glow) go out.
void FirePickup::sparkle() {
    for (bs::GameObject* c : gameObject().children()) {
        if (auto* ps = c->get<bs::ParticleSystem>())
            ps->play();
        else
            c->setActive(false);
    }
}
