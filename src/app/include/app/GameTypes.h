#pragma once

namespace bs {
class Registry;
}

namespace app {

// Registers every behaviour type of the game, in one explicit list: the
// glossary of the data names (GameTypes.cpp).
void registerGameTypes(bs::Registry& r);

}  // namespace app
