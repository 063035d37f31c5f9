#pragma once
#include "Math.h"

namespace bs {

class Engine;

// 2D physics over Box2D: the world, its fixed step and the contact events
// delivered to behaviours after each step.
class Physics {
public:
    explicit Physics(Engine& e);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void setGravity(Vec2 g);
    Vec2 gravity() const;
    // One fixed step: the world step, then the buffered contact events.
    void step(float dt);

private:
    Engine& m_engine;
    Vec2 m_gravity{0, -9.81f};
};

}  // namespace bs
