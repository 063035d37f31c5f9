#include "ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/EngineAccess.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/UiRect.h"

namespace bs {
namespace {
const GameObject* canvasOf(const GameObject& o) {
    for (const GameObject* g = &o; g; g = g->parent())
        if (g->get<Canvas>()) return g;
    return nullptr;
}
}  // namespace

float Ui::scaleOf(const GameObject& o) const { return scaleOn(o, m_engine.screenWidth(), m_engine.screenHeight()); }

float Ui::scaleOn(const GameObject& o, int screenWidth, int screenHeight) {
    const GameObject* c = canvasOf(o);
    if (!c) return 1;
    const Canvas& cv = *c->get<Canvas>();
    return std::min(float(screenWidth) / cv.referenceWidth, float(screenHeight) / cv.referenceHeight);
}

Vec2 Ui::localScaleOf(const GameObject& o) const {
    Vec2 s{1, 1};
    for (const GameObject* g = &o; g && !g->get<Canvas>(); g = g->parent()) {
        const Vec3 ls = g->localScale();
        s = {s.x * std::abs(ls.x), s.y * std::abs(ls.y)};
    }
    return s;
}

Rect Ui::canvasRect(const GameObject& canvasObject) const {
    const Canvas& cv = *canvasObject.get<Canvas>();
    const float w = float(m_engine.screenWidth()), h = float(m_engine.screenHeight());
    // The canvas's own notch margin on very wide screens, or the screen's
    // safe area where that is larger.
    const float own = w / h > 2.0f ? cv.notchInset * scaleOf(canvasObject) : 0;
    const float left = std::max(own, m_safeLeft), right = std::max(own, m_safeRight);
    const float top = m_safeTop;
    return {left, top, std::max(0.0f, w - left - right), std::max(0.0f, h - top)};
}

void Ui::setSafeInsets(float left, float top, float right) {
    auto clean = [](float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; };
    m_safeLeft = clean(left);
    m_safeTop = clean(top);
    m_safeRight = clean(right);
}

Rect Ui::rectOf(const GameObject& o) const {
    if (o.get<Canvas>()) return canvasRect(o);
    const Rect screen{0, 0, float(m_engine.screenWidth()), float(m_engine.screenHeight())};
    const UiRect* r = o.get<UiRect>();
    if (r && r->fullScreen) return screen;
    const Rect parent = o.parent() ? rectOf(*o.parent()) : screen;
    if (!r) return parent;
    // Sizes and offsets scale with the canvas and with every scaled ancestor;
    // the element's own scale then grows or shrinks it about its pivot.
    const float s = scaleOf(o);
    const Vec2 inherited = o.parent() ? localScaleOf(*o.parent()) : Vec2{1, 1};
    const float sx = s * inherited.x, sy = s * inherited.y;
    const float ax0 = parent.x + r->anchorMin.x * parent.w, ax1 = parent.x + r->anchorMax.x * parent.w;
    const float ay0 = parent.y + r->anchorMin.y * parent.h, ay1 = parent.y + r->anchorMax.y * parent.h;
    const Vec3 own = o.localScale();
    const float w = ((ax1 - ax0) + r->size.x * sx) * std::abs(own.x);
    const float h = ((ay1 - ay0) + r->size.y * sy) * std::abs(own.y);
    const float px = ax0 + (ax1 - ax0) * r->pivot.x + r->position.x * sx;
    const float py = ay0 + (ay1 - ay0) * r->pivot.y + r->position.y * sy;
    return {px - w * r->pivot.x, py - h * r->pivot.y, w, h};
}

void Ui::drawOrder(std::vector<GameObject*>& out) const {
    out.clear();
    std::vector<GameObject*>& canvases = m_canvases;
    canvases.clear();
    for (GameObject* root : EngineAccess::roots(m_engine)) {
        auto find = [&](auto& self, GameObject& o) -> void {
            if (!o.shown()) return;
            if (o.get<Canvas>()) {
                canvases.push_back(&o);
                return;
            }
            for (GameObject* c : o.children()) self(self, *c);
        };
        find(find, *root);
    }
    // Stable by sort order, in place: std::stable_sort would allocate every frame.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->get<Canvas>()->sortOrder < canvases[j - 1]->get<Canvas>()->sortOrder;
             --j)
            std::swap(canvases[j], canvases[j - 1]);
    for (GameObject* cv : canvases) {
        auto walk = [&](auto& self, GameObject& o) -> void {
            if (!o.shown()) return;
            out.push_back(&o);
            for (GameObject* c : o.children()) self(self, *c);
        };
        walk(walk, *cv);
    }
}

GameObject* Ui::hitTest(Vec2 p) const {
    drawOrder(m_scratch);
    for (size_t i = m_scratch.size(); i-- > 0;) {
        GameObject& o = *m_scratch[i];
        const Image* img = o.get<Image>();
        const Label* lab = o.get<Label>();
        const bool target =
            (img && img->raycastTarget) || (lab && lab->raycastTarget) || o.get<Button>() || o.get<Slider>();
        if (target && rectOf(o).contains(p.x, p.y)) return &o;
    }
    return nullptr;
}

Button* Ui::buttonAt(Vec2 p) const {
    for (GameObject* o = hitTest(p); o; o = o->parent()) {
        if (Button* b = o->get<Button>()) return b;
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

void Ui::processPointer(const Pointer& p) {
    if (p.pressed) {
        Button* b = buttonAt(p.position);
        m_pressedButton = b ? b->gameObject().handle() : Handle{};
    }
    if (!p.released) return;
    const Handle pressed = m_pressedButton;
    m_pressedButton = {};
    GameObject* o = m_engine.get(pressed);
    if (!o || !o->shown()) return;
    Button* b = buttonAt(p.position);
    if (!b || &b->gameObject() != o || !b->interactable) return;
    click(*o, *b);
}

bool Ui::clickFromKey(Button& b) {
    GameObject& o = b.gameObject();
    if (!o.shown() || o.destroyed() || !b.interactable) return false;
    const Rect r = rectOf(o);
    if (buttonAt({r.x + r.w / 2, r.y + r.h / 2}) != &b) return false;
    click(o, b);
    return true;
}

void Ui::click(GameObject& o, const Button& b) {
    if (m_clickHook) m_clickHook(o);
    // Bindings may destroy the button; take a copy of what to call.
    const std::vector<UiActionBinding> actions = b.onClick;
    for (const UiActionBinding& a : actions) {
        GameObject* t = m_engine.get(a.target);
        Component* c = t ? componentAt(*t, a.component) : nullptr;
        if (!c || !a.action) {
            EngineAccess::reportMissing(
                m_engine, "button click", nullptr,
                MissingObject("'" + o.path() + "' calls " + a.typeName + " on a missing object"));
            continue;
        }
        if (t->destroyed()) continue;
        m_engine.guard("UI action", c->asBehaviour(), [&] { a.action->invoke(*c, a.arg); });
    }
}

}  // namespace bs
