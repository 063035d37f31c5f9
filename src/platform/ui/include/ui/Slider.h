#pragma once
#include <string>

#include "base/Math.h"
#include "core/Component.h"
#include "sprites/SpriteSlot.h"

namespace bs {

// A horizontal gauge: background and a fill that shows value in [min, max].
class Slider : public Component {
public:
    BS_TYPE()
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Color backgroundColor{0.1f, 0.1f, 0.15f, 0.6f};
    Color fillColor{1, 0.8f, 0.2f, 1};
    std::string fillSprite;
    std::string backgroundSprite;
    Vec2 border;  // nine-slice of both sprites, sprite pixels

    // value mapped to 0..1
    float normalized() const;
    void dumpInto(Json& object) const override;
    const SpriteImage* fillImage() const;
    const SpriteImage* backgroundImage() const;

private:
    SpriteSlot m_fill, m_background;
};

}  // namespace bs
