#include "Registry.h"

namespace bs {

void registerPhysicsTypes(Registry&) {}

}  // namespace bs
