#include "player/FireLook.h"

#include <cmath>
#include <numbers>

#include "core/Describe.h"
#include "core/Engine.h"
#include "player/PlayerCharacter.h"
#include "render/ParticleSystem.h"

const bs::TypeInfo& FireLook::typeInfo() {
    using T = FireLook;
    static const bs::TypeInfo t = bs::describe<T>("FireLook").field<&T::aura>("aura").field<&T::embers>("embers");
    return t;
}

void FireLook::onFrame() {
    const PlayerCharacter* p = PlayerCharacter::find();
    const bool on = p && p->isFiring() && !p->isDying();
    if (on != m_on) show(on);
    if (!on) return;
    m_age += bs::engine().time().delta;
    // Two sines out of step across and up: the flame licks rather than beats.
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    const float sx = 1 + kFlicker * std::sin(tau * kFlickerHz * m_age);
    const float sy = 1 + kFlicker * std::sin(tau * kFlickerHz * 1.37f * m_age + 1);
    aura->setLocalScale({sx, sy, 1});
}

void FireLook::show(bool on) {
    m_on = on;
    m_age = 0;
    aura->setActive(on);
    auto& ps = embers->require<bs::ParticleSystem>();
    if (on)
        ps.play();
    else
        ps.stop();
}
