#pragma once

namespace bs {
class GameObject;
}

// Breaks a clone block: the burst moves to the block and plays, one coin is
// credited and shown, and the block is destroyed.
void breakBlock(bs::GameObject& block, bs::GameObject& burst);
