#pragma once
#include <string>

#include "base/Math.h"
#include "core/Component.h"
#include "sprites/SpriteSlot.h"

namespace bs {

template <class V>
struct FieldTraits;

// How an image is cut to its fill amount; read from the scene as "none",
// "horizontal", "vertical" or "radial".
enum class ImageFill { None, Horizontal, Vertical, Radial };

// A UI image: a sprite (or a flat colour when none) filling the element's rect,
// optionally cut to a fill amount: horizontal from the left, vertical from the
// bottom, radial clockwise from the top.
class Image final : public Component {
public:
    BS_TYPE()
    std::string sprite;
    Color color{1, 1, 1, 1};
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool raycastTarget = true;
    bool preserveAspect = false;  // fit the sprite inside the rect, centred
    bool cover = false;           // fill the rect at the sprite's own shape, cropping what overflows (backdrops)
    bool tiled = false;  // repeat at the sprite's own pixels times the canvas scale from the bottom-left, cut at the
                         // top and right
    Vec2 border;         // nine-slice: sprite pixels kept unstretched left/right (x) and top/bottom (y)

    const SpriteImage* image() const;

private:
    SpriteSlot m_image;
};

template <>
struct FieldTraits<ImageFill> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr bool isRef = false;
    static void load(ImageFill& v, const Json& j, LoadContext& c);
    static Json dump(ImageFill v);
};

}  // namespace bs
