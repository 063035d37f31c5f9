#include "autoplay/Course.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "core/TypeInfo.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "state/Tags.h"

namespace autoplay {

namespace {
Box worldBox(const bs::GameObject& o, const bs::BoxCollider& c) {
    const bs::Vec3 p = o.position();
    const bs::Vec2 s = o.lossyScale();
    const float cx = p.x + c.offset().x * s.x, cy = p.y + c.offset().y * s.y;
    const float hx = std::abs(c.size().x * s.x) / 2, hy = std::abs(c.size().y * s.y) / 2;
    return {cx - hx, cx + hx, cy - hy, cy + hy};
}

// The character, its sensors and hit box, its blocks and its shots are what
// the bot plays with, not what it plans around.
bool isPlayersOwn(const bs::GameObject& o) {
    for (const bs::GameObject* a = &o; a; a = a->parent())
        if (a->compareTag(tags::Player()) || a->compareTag(tags::PlayerClone()) || a->compareTag(tags::Fire()))
            return true;
    return false;
}

float numberField(const bs::Component& c, const char* name) {
    const bs::FieldInfo* f = c.type().field(name);
    if (!f) return NAN;
    const bs::Json j = f->dump(c);
    return j.is_number() ? j.get<float>() : NAN;
}
}  // namespace

Course Course::read(bs::Engine& e) {
    Course c;
    c.m_engine = &e;
    for (bs::GameObject* o : e.sceneObjects())
        if (o->shown() && o->get<bs::BoxCollider>() && !isPlayersOwn(*o)) c.add(*o);
    for (bs::GameObject* o : e.sceneObjects())
        if (o->shown() && o->get<bs::BoxCollider>() && kindOf(*o, false) == Kind::SlidingTrap) c.addSlideTarget(*o);
    c.index();
    return c;
}

void Course::add(bs::GameObject& o) {
    const auto& col = *o.get<bs::BoxCollider>();
    Feature f;
    f.kind = kindOf(o, !col.isTrigger());
    if (f.kind == Kind::Ignore) return;
    f.box = worldBox(o, col);
    f.object = o.handle();
    f.collider = &col;
    const bs::Body* body = o.get<bs::Body>();
    f.moves = body && body->bodyType() != bs::BodyType::Static;
    f.name = o.path();
    m_features.push_back(std::move(f));
}

// A trap slides its obstacle to a target: plan for the obstacle both where it
// is and where it will be.
void Course::addSlideTarget(bs::GameObject& zone) {
    for (const auto& comp : zone.components()) {
        const bs::FieldInfo* moving = comp->type().field("obstaclemoving");
        if (!moving) continue;
        const bs::Json path = moving->dump(*comp);
        bs::GameObject* obstacle = path.is_string() ? m_engine->findByPath(path.get<std::string>()) : nullptr;
        const float tx = numberField(*comp, "obsposx"), ty = numberField(*comp, "obsposy");
        if (!obstacle || std::isnan(tx) || std::isnan(ty)) continue;
        for (Feature& f : m_features) {
            if (f.object != obstacle->handle()) continue;
            f.moves = true;
            Feature g = f;
            const bs::Vec3 p = obstacle->position();
            g.box = {f.box.x0 + tx - p.x, f.box.x1 + tx - p.x, f.box.y0 + ty - p.y, f.box.y1 + ty - p.y};
            g.ghost = true;
            g.moves = false;
            m_features.push_back(g);
            break;
        }
    }
}

void Course::index() {
    std::stable_sort(m_features.begin(), m_features.end(),
                     [](const Feature& a, const Feature& b) { return a.box.x0 < b.box.x0; });
    m_finishX = m_features.empty() ? 0 : m_features.back().box.x1;
    for (size_t i = 0; i < m_features.size(); ++i) {
        const Feature& f = m_features[i];
        if (f.kind == Kind::Finish) m_finishX = std::min(m_finishX, f.box.x0);
        if (f.moves || f.box.x1 - f.box.x0 > kLong)
            m_wide.push_back(i);
        else
            m_short.push_back(i);
    }
}

bool Course::liveBox(const Feature& ft, Box& out) const {
    const bs::GameObject* o = m_engine->get(ft.object);
    if (!o || !o->shown() || !ft.collider->enabled()) return false;
    out = ft.moves ? worldBox(*o, *ft.collider) : ft.box;
    return true;
}

}  // namespace autoplay
