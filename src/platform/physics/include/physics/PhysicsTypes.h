#pragma once

namespace bs {

class Registry;

// Bodies and box colliders, by the names scene files use.
void registerPhysicsTypes(Registry& r);

}  // namespace bs
