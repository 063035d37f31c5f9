#include "autoplay/Character.h"

#include "core/Engine.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "player/PlayerCharacter.h"
#include "ui/Slider.h"

namespace autoplay {

namespace {
// A full fire mode is 50 ticks of 0.1 s; the gauge falls from 1 to 0 over them.
constexpr float kFireSeconds = 4.9f;
}  // namespace

Character readCharacter(bs::Engine& e) {
    CharacterReader r;
    r.bind(e);
    return r.read(e);
}

void CharacterReader::bind(bs::Engine&) {
    *this = {};
    PlayerCharacter* ctl = PlayerCharacter::find();
    if (!ctl || ctl->gameObject().destroyed()) return;
    const bs::GameObject& o = ctl->gameObject();
    m_body = o.get<bs::Body>();
    m_box = o.get<bs::BoxCollider>();
    if (!m_body || !m_box) return;
    m_ctl = ctl;
    m_object = o.handle();
    if (const bs::GameObject* gauge = ctl->slide.get()) m_gauge = gauge->get<bs::Slider>();
}

// The components live as long as their object: one handle check covers them.
Character CharacterReader::read(bs::Engine& e) const {
    Character c;
    const bs::GameObject* o = m_ctl ? e.get(m_object) : nullptr;
    if (!o) return c;
    c.present = true;
    const bs::Vec3 p = o->position();
    c.x = p.x;
    c.y = p.y;
    c.halfW = m_box->size().x / 2;
    c.halfH = m_box->size().y / 2;
    const bs::Vec2 v = m_body->velocity();
    c.vx = v.x;
    c.vy = v.y;
    c.blocked = m_ctl->stackingBlocked();
    c.firing = m_ctl->isFiring();
    c.dying = m_ctl->isDying();
    c.blocksMade = m_ctl->i;
    if (c.firing && m_gauge) c.fireLeft = m_gauge->value * kFireSeconds;
    return c;
}

}  // namespace autoplay
