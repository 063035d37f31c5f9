#include "render/Trail.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Engine.h"

namespace bs {

void Trail::onFrame() { record(gameObject().engine().time().delta); }

void Trail::record(float dt) {
    auto& pts = m_run.points;
    if (pts.capacity() < kMaxPoints) pts.reserve(kMaxPoints);
    for (Point& p : pts) p.age += dt;
    while (!pts.empty() && pts.back().age > time) pts.pop_back();
    if (!emitting) return;
    const Vec3 p3 = gameObject().position();
    const Vec2 now{p3.x, p3.y};
    if (!pts.empty()) {
        const Vec2 d = now - pts.front().position;
        if (std::hypot(d.x, d.y) < minVertexDistance) return;
    }
    if (pts.size() >= kMaxPoints) pts.pop_back();
    pts.insert(pts.begin(), Point{now, 0});
}

void Trail::dumpInto(Json& object) const {
    object["Trail"] = {{"startColor", Json::array({startColor.r, startColor.g, startColor.b, startColor.a})},
                       {"points", m_run.points.size()}};
}

}  // namespace bs
