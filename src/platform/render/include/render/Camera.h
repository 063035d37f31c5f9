#pragma once
#include "base/Math.h"
#include "core/AttachedList.h"
#include "core/Component.h"

namespace bs {

// An orthographic view of the world: centred on its object's position,
// orthographicSize world units from the centre to the top edge. The width
// follows the screen's aspect.
class Camera : public Component {
public:
    BS_TYPE()
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // The first shown camera, in the order cameras joined the scene; null
    // when there is none.
    static Camera* main();

    Vec2 center() const;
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
