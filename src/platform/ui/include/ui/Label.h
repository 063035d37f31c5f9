#pragma once
#include <string>

#include "core/Component.h"
#include "base/Math.h"

namespace bs {

// A text label drawn with the system UI font, centred vertically in its
// rectangle; long text wraps at the rectangle's width.
class Label : public Component {
public:
    BS_TYPE()
    std::string text;
    float fontSize = 48;  // reference pixels
    Color color{1, 1, 1, 1};
    std::string align = "center";  // left, center, right
    bool raycastTarget = false;
    bool bold = false;
    float outline = 0;  // reference pixels of outline around the glyphs
    Color outlineColor{0, 0, 0, 1};
    bool wrap = true;

    void setText(std::string t) { text = std::move(t); }
    void dumpInto(Json& object) const override;
};

}  // namespace bs
