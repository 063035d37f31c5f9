#include "autoplay/Character.h"

#include "core/Engine.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "player/Personnagescrp.h"
#include "ui/Slider.h"

namespace autoplay {

namespace {
// A full fire mode is 50 ticks of 0.1 s; the gauge falls from 1 to 0 over them.
constexpr float kFireSeconds = 4.9f;
}

Character readCharacter(bs::Engine&) {
    Character c;
    Personnagescrp* ctl = Personnagescrp::instance.get();
    if (!ctl || ctl->gameObject().destroyed()) return c;
    const bs::GameObject& o = ctl->gameObject();
    const bs::Body* body = o.get<bs::Body>();
    const bs::BoxCollider* box = o.get<bs::BoxCollider>();
    if (!body || !box) return c;
    c.present = true;
    const bs::Vec3 p = o.position();
    c.x = p.x;
    c.y = p.y;
    c.halfW = box->size().x / 2;
    c.halfH = box->size().y / 2;
    c.vx = body->velocity().x;
    c.vy = body->velocity().y;
    c.blocked = ctl->isBlocked;
    c.firing = ctl->isfiring;
    c.dying = ctl->isdeing;
    c.blocksMade = ctl->i;
    if (c.firing)
        if (const bs::GameObject* gauge = ctl->slide.get())
            if (const bs::Slider* s = gauge->get<bs::Slider>()) c.fireLeft = s->value * kFireSeconds;
    return c;
}

}  // namespace autoplay
