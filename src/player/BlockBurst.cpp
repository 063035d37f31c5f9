#include "player/BlockBurst.h"

#include "core/Engine.h"
#include "render/ParticleSystem.h"
#include "state/Coins.h"

void breakBlock(bs::GameObject& block, bs::GameObject& burst) {
    const bs::Vec3 at = block.position();
    burst.setPosition({at.x, at.y, 0});
    burst.require<bs::ParticleSystem>().play();
    state::creditCoins(1);
    bs::destroy(block);
}
