#pragma once
#include "core/Handle.h"

class PlayerCharacter;

namespace bs {
class Body;
class BoxCollider;
class Engine;
class Slider;
}  // namespace bs

namespace autoplay {

// The character as the bot sees it at the start of a frame.
struct Character {
    bool present = false;
    float x = 0, y = 0;  // centre
    float halfW = 0.25f, halfH = 0.25f;
    float vx = 0, vy = 0;
    bool blocked = false, firing = false, dying = false;
    float fireLeft = 0;  // seconds of fire mode left, from the gauge
    int blocksMade = 0;  // the controller's running block index

    float bottom() const { return y - halfH; }
    float top() const { return y + halfH; }
    float front() const { return x + halfW; }
    float back() const { return x - halfW; }
};

// Reads the level's character through its controller; present is false when
// the scene has none.
Character readCharacter(bs::Engine& e);

// The same, with the controller's components found once per scene: what the
// bot calls every frame.
class CharacterReader {
public:
    void bind(bs::Engine& e);
    Character read(bs::Engine& e) const;

private:
    bs::Handle m_object;
    const PlayerCharacter* m_ctl = nullptr;
    const bs::Body* m_body = nullptr;
    const bs::BoxCollider* m_box = nullptr;
    const bs::Slider* m_gauge = nullptr;
};

}  // namespace autoplay
