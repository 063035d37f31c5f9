#include "render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "core/Engine.h"

namespace bs {

const SpriteImage* SpriteRenderer::image() const { return m_image.resolve(gameObject().engine(), sprite); }

Vec2 SpriteRenderer::worldSize() const {
    if (size.x != 0 || size.y != 0) return size;
    const SpriteImage* img = image();
    if (!img) return {1, 1};
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
    return {float(img->width) / ppu, float(img->height) / ppu};
}

void SpriteRenderer::dumpInto(Json& object) const {
    object["SpriteRenderer"] = {
        {"sprite", sprite}, {"color", Json::array({color.r, color.g, color.b, color.a})}, {"enabled", enabled}};
}

}  // namespace bs
