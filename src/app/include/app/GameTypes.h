#pragma once

namespace bs {
class Registry;
}

namespace app {

// Registers every behaviour type of the game, in one explicit list.
void registerGameTypes(bs::Registry& r);

}  // namespace app
