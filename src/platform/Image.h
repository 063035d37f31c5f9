#pragma once
#include <string>

#include "Component.h"
#include "Math.h"

namespace bs {

// A UI image: a sprite (or a flat colour when none) filling the element's rect,
// optionally cut to a fill amount.
class Image : public Component {
public:
    BS_TYPE()
    std::string sprite;
    Color color{1, 1, 1, 1};
    std::string fill = "none";  // none, horizontal, vertical, radial
    float fillAmount = 1;
    bool raycastTarget = true;
};

}  // namespace bs
