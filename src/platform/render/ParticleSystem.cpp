#include "render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Engine.h"

namespace bs {
namespace {
// Farther than this in one frame is a jump, not a path to spread particles along.
constexpr float kJump = 4.f;

float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

const SpriteImage* ParticleSystem::image() const { return m_image.resolve(gameObject().engine(), sprite); }

void ParticleSystem::play() {
    if (looping && m_run.emitting) return;
    if (!m_run.seeded) {
        m_run.random.reseed(seed != 0 ? uint64_t(uint32_t(seed))
                                      : 0x9E3779B97F4A7C15ull ^ gameObject().creationOrder());
        m_run.seeded = true;
    }
    m_run.emitting = true;
    setFrameHookIdle(false);
    m_run.cycleTime = 0;
    m_run.emitDebt = 0;
    m_run.pendingBurst = std::max(0, burstCount);
    const Vec3 p = gameObject().position();
    m_run.lastPosition = {p.x, p.y};
}

void ParticleSystem::stop() { m_run.emitting = false; }

void ParticleSystem::clear() {
    m_run.emitting = false;
    m_run.particles.clear();
}

void ParticleSystem::onShown(bool shown) {
    // Like switching the object off and on: cleared, and played again when it plays on its own.
    if (!shown)
        clear();
    else if (playOnAwake)
        play();
}

// Most systems (a block's dust) sit stopped and empty: the frame passes them by until play().
void ParticleSystem::onFrame() {
    simulate(gameObject().engine().time().delta);
    if (!isPlaying()) setFrameHookIdle(true);
}

void ParticleSystem::onAttach() {
    m_attached.join(this);
    // Room for every particle when it joins (a recycled copy keeps it), not at the first burst.
    if (m_run.particles.capacity() < size_t(std::max(0, maxParticles))) m_run.particles.reserve(size_t(maxParticles));
}

void ParticleSystem::emit(Vec2 at, float preAge) {
    auto& rnd = m_run.random;
    if (int(m_run.particles.size()) >= std::max(0, maxParticles)) return;
    if (m_run.particles.capacity() < size_t(std::max(0, maxParticles))) m_run.particles.reserve(size_t(maxParticles));
    Particle p;
    const float angle =
        (direction + gameObject().rotation() + rnd.range(-spread / 2, spread / 2)) * 3.14159265f / 180.f;
    const float speed = rnd.range(startSpeed.x, startSpeed.y);
    const float ra = rnd.range(0.f, 6.2831853f), rr = shapeRadius * std::sqrt(rnd.range(0.f, 1.f));
    p.position = {at.x + rr * std::cos(ra), at.y + rr * std::sin(ra)};
    p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
    p.lifetime = std::max(1e-3f, rnd.range(startLifetime.x, startLifetime.y));
    p.size = rnd.range(startSize.x, startSize.y) * std::abs(gameObject().lossyScale().x);
    p.rotation = rnd.range(startRotation.x, startRotation.y);
    p.spin = rnd.range(angularVelocity.x, angularVelocity.y);
    p.color = startColor;
    p.age = 0;
    m_run.particles.push_back(p);
    // A particle born during the frame has already lived part of it.
    Particle& q = m_run.particles.back();
    q.age = preAge;
    q.velocity.y -= gravity * 9.81f * preAge;
    q.position = q.position + q.velocity * preAge;
    q.rotation += q.spin * preAge;
}

void ParticleSystem::simulate(float dt) {
    auto& ps = m_run.particles;
    if (dt > 0) {
        size_t out = 0;
        for (size_t i = 0; i < ps.size(); ++i) {
            Particle p = ps[i];
            p.age += dt;
            if (p.age >= p.lifetime) continue;
            p.velocity.y -= gravity * 9.81f * dt;
            p.position = p.position + p.velocity * dt;
            p.rotation += p.spin * dt;
            ps[out++] = p;
        }
        ps.resize(out);
    }
    if (!m_run.emitting) return;
    const Vec3 p3 = gameObject().position();
    const Vec2 now{p3.x, p3.y};
    Vec2 from = m_run.lastPosition;
    if (std::hypot(now.x - from.x, now.y - from.y) > kJump) from = now;
    for (; m_run.pendingBurst > 0; --m_run.pendingBurst) emit(now, 0);
    if (dt <= 0) return;
    m_run.emitDebt += std::max(0.f, rateOverTime) * dt;
    const int n = int(m_run.emitDebt);
    m_run.emitDebt -= float(n);
    for (int i = 0; i < n; ++i) {
        // Spread along the path since the last frame, oldest first.
        const float f = float(i + 1) / float(n);
        const Vec2 at{lerp(from.x, now.x, f), lerp(from.y, now.y, f)};
        emit(at, (1 - f) * dt);
    }
    m_run.lastPosition = now;
    m_run.cycleTime += dt;
    if (m_run.cycleTime >= duration) {
        if (looping && duration > 0) {
            m_run.cycleTime = std::fmod(m_run.cycleTime, duration);
            m_run.pendingBurst = std::max(0, burstCount);
        } else {
            m_run.emitting = false;
        }
    }
}

void ParticleSystem::dumpInto(Json& object) const {
    object["ParticleSystem"] = {{"playing", isPlaying()},
                                {"emitting", isEmitting()},
                                {"particles", m_run.particles.size()},
                                {"startColor", Json::array({startColor.r, startColor.g, startColor.b, startColor.a})}};
}

}  // namespace bs
