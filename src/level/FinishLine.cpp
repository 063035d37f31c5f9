#include "level/FinishLine.h"

#include <cstdint>
#include <limits>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/CameraFollow.h"
#include "flow/Hud.h"
#include "flow/LevelEndCoins.h"
#include "level/HudCall.h"
#include "player/BlockBurst.h"
#include "player/PlayerCharacter.h"
#include "state/Coins.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"
#include "ui/Label.h"

const bs::TypeInfo& FinishLine::typeInfo() {
    using T = FinishLine;
    static const bs::TypeInfo t = bs::describe<T>("MoveToNextLevel")
                                      .field<&T::PersonnageClone>("PersonnageClone")
                                      .field<&T::ParticleSytemedieclone>("ParticleSytemedieclone");
    return t;
}

namespace {
// One more completed level on a counter; a stored value at the top of the
// int range stays there.
void countUp(bs::PrefStore& prefs, std::string_view key) {
    const int32_t v = prefs.getInt(key);
    if (v < std::numeric_limits<int32_t>::max()) prefs.setInt(key, v + 1);
}
}  // namespace

void FinishLine::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Player())) completeLevel();
    if (!other.compareTag(tags::PlayerClone())) return;
    PersonnageClone = other;
    breakBlock(other, *ParticleSytemedieclone);
    PlayerCharacter::current().blockStacking();
}

void FinishLine::completeLevel() {
    bs::Engine& e = bs::engine();
    const int before = e.prefs().getInt(state::keys::Jetons);
    callHud(*this, "shownextlevelpanel", &Hud::shownextlevelpanel);
    CameraFollow::shake(Shake::Finish);
    state::creditCoins(kLevelCoins);
    if (Hud* hud = Hud::find(e))
        if (auto* coins = hud->NextLevel->get<LevelEndCoins>())
            coins->flyIn(before, e.prefs().getInt(state::keys::Jetons));
    e.forEachWithTag(tags::message(), [](bs::GameObject& o) {
        if (auto* l = o.get<bs::Label>()) l->setText(kCompletedMessage);
    });

    bs::PrefStore& prefs = e.prefs();
    if (prefs.getInt(state::keys::Rate) != kRated) countUp(prefs, state::keys::Rate);
    if (prefs.getInt(state::keys::Rate) == kRateEvery) {
        prefs.setInt(state::keys::Rate, 0);
        callHud(*this, "showratepanel", &Hud::showratepanel);
    }
    if (prefs.getInt(state::keys::Rewarded) != kRewardedStuck) countUp(prefs, state::keys::Rewarded);
    if (prefs.getInt(state::keys::Rewarded) == kGiftEvery) {
        prefs.setInt(state::keys::Rewarded, 0);
        callHud(*this, "showrewadedpnel", &Hud::showrewadedpnel);
    }
}
