#include "Physics.h"

namespace bs {

Physics::Physics(Engine& e) : m_engine(e) {}
Physics::~Physics() = default;
void Physics::setGravity(Vec2 g) { m_gravity = g; }
Vec2 Physics::gravity() const { return m_gravity; }
void Physics::step(float) { (void)m_engine; }

}  // namespace bs
