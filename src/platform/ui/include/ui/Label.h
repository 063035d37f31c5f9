#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "base/Math.h"
#include "core/Component.h"

namespace bs {

enum class TextAlign { Left, Center, Right };

// A text label drawn with the system UI font, centred vertically in its
// rectangle; long text wraps at the rectangle's width.
class Label final : public Component {
public:
    BS_TYPE()
    std::string text;
    float fontSize = 48;  // reference pixels
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;  // "left", "center", "right" in a scene
    bool raycastTarget = false;
    bool bold = false;
    float outline = 0;  // reference pixels of outline around the glyphs
    Color outlineColor{0, 0, 0, 1};
    bool wrap = true;
    // One line, the font shrunk until the text fits the rectangle's width
    // (a number that may grow, such as a coin balance).
    bool fit = false;

    void setText(std::string t) { text = std::move(t); }
    // The font's and the outline's sizes in pixels at a canvas scale, before
    // any fitting: one rule for the painter and for glyphs made ahead.
    int fontPixels(float canvasScale) const { return int(std::lround(fontSize * canvasScale)); }
    int outlinePixels(float canvasScale) const { return int(std::lround(std::max(0.f, outline) * canvasScale)); }
    void dumpInto(Json& object) const override;
};

template <>
struct FieldTraits<TextAlign> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr bool isRef = false;
    static void load(TextAlign& v, const Json& j, LoadContext& c);
    static Json dump(TextAlign v);
};

}  // namespace bs
