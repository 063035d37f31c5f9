#pragma once
#include "physics/Physics.h"

class b2World;

namespace bs {

// The Box2D world behind Physics, for the engine's benchmarks, which compare
// the engine's step with Box2D's own. Game code cannot include this header.
class PhysicsAccess {
public:
    static b2World& world(Physics& p) { return p.world(); }
};

}  // namespace bs
