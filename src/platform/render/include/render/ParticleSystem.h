#pragma once
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/AttachedList.h"
#include "core/Behaviour.h"
#include "core/Random.h"
#include "sprites/SpriteSlot.h"

namespace bs {

// A world-space particle emitter. Playing emits burstCount particles at the
// start of each cycle and rateOverTime particles a second; a looping system
// cycles until stopped, another stops emitting after duration. Particles move
// in game time (they freeze at time scale 0) and keep going after stop().
// Built-in: it advances in the frame-hook step but is no game behaviour.
class ParticleSystem : public Behaviour {
public:
    BS_TYPE()
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;       // seconds of one emission cycle
    float rateOverTime = 10;  // particles a second while emitting
    int burstCount = 0;       // particles at the start of each cycle
    int maxParticles = 100;
    Vec2 startLifetime{1, 1};    // [min, max] seconds
    Vec2 startSpeed{2, 2};       // [min, max] world units a second
    Vec2 startSize{0.2f, 0.2f};  // [min, max] world units
    Vec2 startRotation{0, 0};    // [min, max] degrees
    Vec2 angularVelocity{0, 0};  // [min, max] degrees a second
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};  // multiplies the start colour by the end of a life
    float endSize = 1;           // multiplies the start size by the end of a life
    float gravity = 0;           // multiples of 9.81 units/s² downwards
    float shapeRadius = 0;       // particles start within this circle
    float direction = 90;        // degrees, 90 = up, turned with the object
    float spread = 360;          // degrees around direction
    std::string sprite;          // empty: plain squares
    int sortingOrder = 0;
    int seed = 0;  // 0: derived from the object

    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };

    // Starts emitting. A looping system that is already emitting goes on as
    // it is; any other starts a new cycle (and its burst) where it stands.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // Stops and removes every particle.
    void clear();
    void setStartColor(Color c) { startColor = c; }
    bool isEmitting() const { return m_run.emitting; }
    bool isPlaying() const { return m_run.emitting || !m_run.particles.empty(); }
    const std::vector<Particle>& particles() const { return m_run.particles; }
    const SpriteImage* image() const;
    // Advances by dt seconds: moves, ages and emits.
    void simulate(float dt);

    void onAttach() override;
    void onRelease() override { m_attached.leave(); }
    void onShown(bool shown) override;
    void onFrame() override;
    void dumpInto(Json& object) const override;

private:
    // What a copy does not take over from the original.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        // Assigned, it starts over as a copy does, keeping its particles' room.
        Run& operator=(const Run&) {
            particles.clear();
            emitting = seeded = false;
            pendingBurst = 0;
            cycleTime = emitDebt = 0;
            lastPosition = {};
            random = Random{};
            return *this;
        }
        std::vector<Particle> particles;
        bool emitting = false;
        bool seeded = false;
        int pendingBurst = 0;
        float cycleTime = 0;
        float emitDebt = 0;
        Vec2 lastPosition;
        Random random;
    };
    void emit(Vec2 at, float preAge);
    Run m_run;
    SpriteSlot m_image;
    AttachedList<ParticleSystem> m_attached;
};

}  // namespace bs
