#pragma once
#include "base/Math.h"
#include "core/Component.h"

namespace bs {

// Where a UI element sits inside its parent's rectangle. Screen convention:
// (0,0) is the top-left corner, y grows downwards, units are reference pixels.
// The anchors pick a point (min == max) or a stretched box of the parent; size
// is added to the anchored box and position moves the pivot from the anchor.
class UiRect final : public Component {
public:
    BS_TYPE()
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
    // Covers the whole screen, notch strips included, whatever the anchors say:
    // the dimming behind a modal panel.
    bool fullScreen = false;
};

}  // namespace bs
