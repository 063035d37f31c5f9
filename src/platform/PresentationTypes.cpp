#include "Registry.h"

namespace bs {

void registerPresentationTypes(Registry&) {}

}  // namespace bs
