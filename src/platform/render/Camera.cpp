#include "render/Camera.h"

#include <algorithm>

#include "core/GameObject.h"

namespace bs {

Camera* Camera::main() {
    for (Camera* c : AttachedList<Camera>::all())
        if (c->gameObject().shown()) return c;
    return nullptr;
}

Vec2 Camera::center() const {
    const Vec3 p = gameObject().position();
    return {p.x, p.y};
}

Vec2 Camera::viewCentre() const { return center() + viewOffset; }

float Camera::halfWidth(int screenWidth, int screenHeight) const {
    return orthographicSize * float(screenWidth) / float(std::max(1, screenHeight));
}

float Camera::pixelsPerUnit(int screenHeight) const {
    return float(screenHeight) / (2 * std::max(orthographicSize, 1e-4f));
}

Vec2 Camera::worldToScreen(Vec2 world, int screenWidth, int screenHeight) const {
    const float ppu = pixelsPerUnit(screenHeight);
    const Vec2 c = viewCentre();
    return {float(screenWidth) / 2 + (world.x - c.x) * ppu, float(screenHeight) / 2 - (world.y - c.y) * ppu};
}

Vec2 Camera::screenToWorld(Vec2 screen, int screenWidth, int screenHeight) const {
    const float ppu = pixelsPerUnit(screenHeight);
    const Vec2 c = viewCentre();
    return {c.x + (screen.x - float(screenWidth) / 2) / ppu, c.y - (screen.y - float(screenHeight) / 2) / ppu};
}

}  // namespace bs
