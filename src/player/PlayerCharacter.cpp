#include "player/PlayerCharacter.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "player/Skins.h"
#include "render/Animator.h"
#include "render/ParticleSystem.h"
#include "render/SoundSource.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "ui/Slider.h"
#include "ui/Ui.h"

namespace {
bs::Ref<PlayerCharacter> s_current;  // set by the character's own on-creation hook
}

namespace {
constexpr const char* kShotClip = "shoot";
constexpr int kShotsPerSound = 2;
}  // namespace

PlayerCharacter& PlayerCharacter::current() { return *s_current; }
PlayerCharacter* PlayerCharacter::find() { return s_current.get(); }

const bs::TypeInfo& PlayerCharacter::typeInfo() {
    using T = PlayerCharacter;
    static const bs::TypeInfo t = bs::describe<T>("Personnagescrp")
                                      .field<&T::RB>("RB")
                                      .field<&T::PersonnageClone>("PersonnageClone")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::vitesse>("vitesse")
                                      .field<&T::Maxjump>("Maxjump")
                                      .field<&T::m_stackingBlocked>("isBlocked")
                                      .field<&T::m_firing>("isfiring")
                                      .field<&T::TR>("TR")
                                      .field<&T::die>("die")
                                      .field<&T::holdTime>("timercalculation")
                                      .field<&T::hitBox>("PersonnageCD")
                                      .field<&T::i>("i")
                                      .field<&T::Fire>("Fire")
                                      .field<&T::slide>("slide")
                                      .field<&T::slide1>("slide1")
                                      .field<&T::ps>("ps")
                                      .field<&T::psd>("psd")
                                      .field<&T::FI>("FI")
                                      .field<&T::m_dying>("isdeing")
                                      .field<&T::m_fireModeEnding>("stopfire")
                                      .field<&T::personnagecd>("personnagecd")
                                      .field<&T::newsprite>("newsprite");
    return t;
}

void PlayerCharacter::onCreate() {
    FI = kStackInterval;
    s_current = bs::Ref<PlayerCharacter>(gameObject().handle(), index());
    applySkin();
}

void PlayerCharacter::applySkin() {
    bs::PrefStore& prefs = bs::engine().prefs();
    auto& sprite = gameObject().require<bs::SpriteRenderer>();
    const int id = prefs.getInt(state::keys::P);
    if (id == 0 || !state::isSelection(state::keys::P, id)) {
        if (id == 0) prefs.setInt(state::keys::P, 100);  // a number that is no character stays stored
        sprite.setSprite("100");
        TR = {1, 1, 1, 1};
    } else {
        const std::string text = std::to_string(id);
        sprite.setSprite(text);
        if (const Skin* skin = findSkin(text)) {
            TR = skin->color;
            if (skin->singleSprite) {
                newsprite->setActive(false);
                personnagecd->require<bs::SpriteRenderer>().enabled = false;
                personnagecd->require<bs::Animator>().enabled = false;
            }
        }
    }
    Fire->require<bs::SpriteRenderer>().color = TR;
    gameObject().require<bs::Trail>().startColor = TR;
    hitBox->require<bs::SpriteRenderer>().color = TR;
    ps->startColor = TR;
    psd->startColor = TR;
}

void PlayerCharacter::onStart() {
    i = 0;
    Personnage->require<bs::Body>().setFreezeRotation(true);
    bs::PrefStore& prefs = bs::engine().prefs();
    prefs.setFloat(state::keys::Positiondux, 0.0f);
    prefs.setFloat(state::keys::Positionduy, 0.0f);
    prefs.setInt(state::keys::FIRE, 0);
}

void PlayerCharacter::onFrame() {
    bs::Engine& e = bs::engine();
    const bs::Pointer& p = e.pointer();

    // Speed cap: nothing raises the speed here; outside fire mode it only
    // keeps the body from running faster than the run speed.
    const bs::Vec2 v = Personnage->require<bs::Body>().velocity();
    if (v.x > kRunSpeed && !m_firing) SetVelocity(kRunSpeed, v.y);

    // A press on a HUD button (pause, resume) is the button's, not a stack.
    const bool stacking = !m_stackingBlocked && !e.ui().pressIsOnButton();

    // Hold: one more block each time the held time reaches the interval.
    if (p.held && stacking) {
        holdTime += e.time().delta;
        if (holdTime >= kStackInterval) {
            stackBlock();
            holdTime = 0;
        }
    }
    if (!p.held && !p.pressed) holdTime = 0;
    if (p.pressed && stacking) {
        holdTime = 0;
        stackBlock();
    }

    startFireModeWhenCounted();
}

// The count can reach kPickupsForFire from anywhere that writes the store
// (a pickup, a script's set); it is read again only after a write.
void PlayerCharacter::startFireModeWhenCounted() {
    bs::PrefStore& prefs = bs::engine().prefs();
    if (prefs.writeCount() == m_seenStoreWrites) return;
    m_seenStoreWrites = prefs.writeCount();
    if (prefs.getInt(state::keys::FIRE) == kPickupsForFire) startFireMode();
}

void PlayerCharacter::startFireMode() {
    bs::Engine& e = bs::engine();
    // Three more pickups during fire mode start it afresh: one routine at
    // a time, or the first one's end would switch off the second.
    if (m_firing) stopRoutines();
    slide->setActive(true);
    FI = kStackInterval;
    m_firing = true;
    startRoutine(runFireMode());
    e.prefs().setInt(state::keys::FIRE, 0);
    e.forEachWithTag(tags::PlayerClone(), [](bs::GameObject& block) { block.require<bs::Body>().setGravityScale(3); });
}

int PlayerCharacter::addFirePickup() {
    bs::PrefStore& prefs = bs::engine().prefs();
    const int count = prefs.getInt(state::keys::FIRE) + 1;
    prefs.setInt(state::keys::FIRE, count);
    return count;
}

void PlayerCharacter::startRunning() {
    vitesse = kRunSpeed;
    SetVelocity(kRunSpeed, 0);
    m_stackingBlocked = false;
}

void PlayerCharacter::startDying() {
    m_dying = true;
    m_stackingBlocked = true;
}

void PlayerCharacter::revive() {
    m_stackingBlocked = false;
    m_dying = false;
}

void PlayerCharacter::resetFireMode() {
    m_fireModeEnding = false;
    FI = kStackInterval;
}

void PlayerCharacter::SetVelocity(float xVelocity, float yVelocity) { RB->setVelocity({xVelocity, yVelocity}); }

void PlayerCharacter::stackBlock() {
    bs::Engine& e = bs::engine();
    bs::GameObject* player = e.findWithTag(tags::Player());
    holdTime = 0;
    if (!player) return;
    const bs::Vec3 at = player->position();
    player->setPosition({at.x, at.y + 0.5f, -1});

    bs::GameObject& block = e.instantiate(*PersonnageClone);
    const std::string name = "vorn" + std::to_string(i);
    block.setName(name);
    e.prefs().setString(state::keys::detector, name);
    block.require<bs::Body>().setVelocity({RB->velocity().x, 0});
    ++i;
    const bs::Vec3 now = player->position();
    block.setPosition({now.x, now.y - 0.5f, 0});

    if (state::soundOn(e.prefs())) Personnage->require<bs::SoundSource>().play();
    if (state::vibrationOn(e.prefs())) e.vibrate(15);
}

void PlayerCharacter::enableHitBox() { hitBox->require<bs::BoxCollider>().setEnabled(true); }

bs::Routine PlayerCharacter::runFireMode() {
    int j = 0;
    co_await bs::waitSeconds(0.1f);
    for (;;) {
        slide->require<bs::Slider>().value = 1.0f - float(j) / 49.0f;
        const bs::Vec3 at = Personnage->position();
        bs::engine().instantiate(*Fire, {at.x + 0.5f, at.y, 0});
        // Ten shots a second would drone: every other one is heard.
        if (j % kShotsPerSound == 0 && state::soundOn(bs::engine().prefs()))
            bs::engine().playSound(kShotClip, *Personnage);
        const bs::Vec2 v = Personnage->require<bs::Body>().velocity();
        if (v.x < kRunSpeed && !m_firing) SetVelocity(kRunSpeed, v.y);
        if (m_fireModeEnding) break;
        if (++j >= 50) break;
        co_await bs::waitSeconds(0.1f);
    }
    bs::engine().prefs().setInt(state::keys::FIRE, 0);
    slide->setActive(false);
    m_firing = false;
    FI = kStackInterval;
}
