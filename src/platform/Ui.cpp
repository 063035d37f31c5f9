#include "Ui.h"

#include <algorithm>

#include "Button.h"
#include "Canvas.h"
#include "Engine.h"
#include "Image.h"
#include "Label.h"
#include "Slider.h"
#include "UiRect.h"

namespace bs {
namespace {
const GameObject* canvasOf(const GameObject& o) {
    for (const GameObject* g = &o; g; g = g->parent())
        if (g->get<Canvas>()) return g;
    return nullptr;
}
}  // namespace

float Ui::scaleOf(const GameObject& o) const {
    const GameObject* c = canvasOf(o);
    if (!c) return 1;
    const Canvas& cv = *c->get<Canvas>();
    return std::min(float(m_engine.screenWidth()) / cv.referenceWidth,
                    float(m_engine.screenHeight()) / cv.referenceHeight);
}

Rect Ui::canvasRect(const GameObject& canvasObject) const {
    const Canvas& cv = *canvasObject.get<Canvas>();
    const float w = float(m_engine.screenWidth()), h = float(m_engine.screenHeight());
    Rect r{0, 0, w, h};
    if (w / h > 2.0f) {
        const float inset = cv.notchInset * scaleOf(canvasObject);
        r.x += inset;
        r.w -= 2 * inset;
    }
    return r;
}

Rect Ui::rectOf(const GameObject& o) const {
    if (o.get<Canvas>()) return canvasRect(o);
    const Rect parent = o.parent() ? rectOf(*o.parent()) : Rect{0, 0, float(m_engine.screenWidth()), float(m_engine.screenHeight())};
    const UiRect* r = o.get<UiRect>();
    if (!r) return parent;
    const float s = scaleOf(o);
    const float ax0 = parent.x + r->anchorMin.x * parent.w, ax1 = parent.x + r->anchorMax.x * parent.w;
    const float ay0 = parent.y + r->anchorMin.y * parent.h, ay1 = parent.y + r->anchorMax.y * parent.h;
    const float w = (ax1 - ax0) + r->size.x * s;
    const float h = (ay1 - ay0) + r->size.y * s;
    const float px = ax0 + (ax1 - ax0) * r->pivot.x + r->position.x * s;
    const float py = ay0 + (ay1 - ay0) * r->pivot.y + r->position.y * s;
    return {px - w * r->pivot.x, py - h * r->pivot.y, w, h};
}

void Ui::drawOrder(std::vector<GameObject*>& out) const {
    out.clear();
    std::vector<GameObject*> canvases;
    for (GameObject* root : m_engine.roots()) {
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
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](GameObject* a, GameObject* b) { return a->get<Canvas>()->sortOrder < b->get<Canvas>()->sortOrder; });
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
        const bool target = (img && img->raycastTarget) || (lab && lab->raycastTarget) || o.get<Button>() ||
                            o.get<Slider>();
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
    // Bindings may destroy the button; take a copy of what to call.
    const std::vector<UiActionBinding> actions = b->onClick;
    for (const UiActionBinding& a : actions) {
        GameObject* t = m_engine.get(a.target);
        Component* c = t ? componentAt(*t, a.component) : nullptr;
        if (!c || !a.action) {
            m_engine.reportMissing("button click", nullptr,
                                   MissingObject("'" + o->path() + "' calls " + a.typeName + " on a missing object"));
            continue;
        }
        if (t->destroyed()) continue;
        m_engine.guard("UI action", dynamic_cast<Behaviour*>(c), [&] { a.action->invoke(*c, a.arg); });
    }
}

}  // namespace bs
