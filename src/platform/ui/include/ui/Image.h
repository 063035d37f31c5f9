#pragma once
#include <string>

#include "core/Component.h"
#include "base/Math.h"
#include "sprites/SpriteSlot.h"

namespace bs {

// A UI image: a sprite (or a flat colour when none) filling the element's rect,
// optionally cut to a fill amount: horizontal from the left, vertical from the
// bottom, radial clockwise from the top.
class Image : public Component {
public:
    BS_TYPE()
    std::string sprite;
    Color color{1, 1, 1, 1};
    std::string fill = "none";  // none, horizontal, vertical, radial
    float fillAmount = 1;
    bool raycastTarget = true;
    bool preserveAspect = false;  // fit the sprite inside the rect, centred
    bool cover = false;           // fill the rect at the sprite's own shape, cropping what overflows (backdrops)
    Vec2 border;  // nine-slice: sprite pixels kept unstretched left/right (x) and top/bottom (y)

    const SpriteImage* image() const;

private:
    SpriteSlot m_image;
};

}  // namespace bs
