#include "level/Death.h"

#include "core/Engine.h"
#include "flow/CameraFollow.h"
#include "flow/Hud.h"
#include "level/HudCall.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "player/PlayerCharacter.h"
#include "render/ParticleSystem.h"
#include "render/SoundSource.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "state/Prefs.h"
#include "state/Tags.h"

namespace {
constexpr bs::Vec2 kKnockBack{-4, 0};
constexpr int kVibrationMs = 55;
constexpr bs::Color kDeadCharacter{0.16f, 0.1f, 0.1f, 0.5f};
constexpr bs::Color kDeadHitBox{0.16f, 0.1f, 0.1f, 0.14f};
}  // namespace

void killCharacter(const bs::Behaviour& hazard, const Victim& v, BurstAt at) {
    PlayerCharacter& p = PlayerCharacter::current();
    if (p.isFiring()) p.endFireMode();
    p.startDying();
    strike(hazard, v, nullptr, at);
}

void strike(const bs::Behaviour& hazard, const Victim& v, const bs::ObjectRef* alsoStopped, BurstAt at) {
    bs::Engine& e = bs::engine();
    if (state::soundOn(e.prefs())) hazard.gameObject().require<bs::SoundSource>().play();

    bs::Body& body = v.Personnage->require<bs::Body>();
    body.setFreezeRotation(false);
    body.setVelocity(kKnockBack);
    if (alsoStopped) (*alsoStopped)->require<bs::Body>().setVelocity({0, 0});
    e.forEachWithTag(tags::PlayerClone(), [](bs::GameObject& block) { block.require<bs::Body>().setVelocity({0, 0}); });
    if (state::vibrationOn(e.prefs())) e.vibrate(kVibrationMs);
    CameraFollow::shake(Shake::Death);

    // The ribbon ends at the hit instead of streaming after the knock-back.
    if (auto* trail = v.Personnage->get<bs::Trail>()) {
        trail->emitting = false;
        trail->clear();
    }
    v.personnagecd->require<bs::BoxCollider>().setEnabled(false);
    v.Personnage->require<bs::SpriteRenderer>().color = kDeadCharacter;
    v.personnagecd->require<bs::SpriteRenderer>().color = kDeadHitBox;

    bs::Vec2 where = body.position();
    if (at == BurstAt::Transform) {
        const bs::Vec3 p = v.Personnage->position();
        where = {p.x, p.y};
    }
    v.ParticleSytemedie->require<bs::Body>().setPosition(where);
}

bs::Routine deathSequence(const bs::Behaviour* hazard, bs::ObjectRef Personnage, bs::ObjectRef ParticleSytemedie) {
    co_await bs::waitSeconds(0.001f);
    ParticleSytemedie->require<bs::ParticleSystem>().play();
    co_await bs::waitSeconds(1);
    Personnage->require<bs::Body>().setVelocity({0, 0});
    co_await bs::waitSeconds(0.01f);
    // Once more: gravity in the steps since has given it speed again.
    Personnage->require<bs::Body>().setVelocity({0, 0});
    co_await bs::waitSeconds(0.01f);
    callHud(*hazard, "GameOver", &Hud::GameOver);
    co_await bs::waitSeconds(0.01f);
    bs::engine().time().timeScale = 0;
}
