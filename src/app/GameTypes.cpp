#include "GameTypes.h"

#include "platform/Registry.h"

namespace app {

void registerGameTypes(bs::Registry& r) { (void)r; }

}  // namespace app
