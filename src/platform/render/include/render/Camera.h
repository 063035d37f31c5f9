#pragma once
#include "base/Math.h"
#include "core/AttachedList.h"
#include "core/Component.h"

namespace bs {

// An orthographic view of the world: centred on its object's position moved
// by viewOffset (a lens shift set in the scene), orthographicSize world units
// from the centre to the top edge. The width follows the screen's aspect.
class Camera final : public Component {
public:
    BS_TYPE()
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Vec2 viewOffset{0, 0};
    // A wobble in world units added when drawing only: input, physics and
    // the conversions below never see it. Its owner sets it every frame.
    Vec2 shake{0, 0};

    // The first shown camera, in the order cameras joined the scene; null
    // when there is none.
    static Camera* main();

    Vec2 center() const;                                       // the object's position
    Vec2 viewCentre() const;                                   // what the screen's centre shows: center() + viewOffset
    float halfWidth(int screenWidth, int screenHeight) const;  // world units, centre to side edge
    // Screen pixels per world unit on a screen that many pixels high.
    float pixelsPerUnit(int screenHeight) const;
    Vec2 worldToScreen(Vec2 world, int screenWidth, int screenHeight) const;
    Vec2 screenToWorld(Vec2 screen, int screenWidth, int screenHeight) const;

    void onAttach() override { m_attached.join(this); }
    void onRelease() override { m_attached.leave(); }
    void dumpInto(Json& object) const override;

private:
    AttachedList<Camera> m_attached;
};

}  // namespace bs
