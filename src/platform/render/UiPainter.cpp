#include "render/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/TextCache.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Ui.h"
#include "ui/UiRect.h"

namespace bs {
namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr float kPi = 3.14159265358979f;
}  // namespace

int UiPainter::findCover(Engine& e) {
    Ui& ui = e.ui();
    const Pointer& p = e.pointer();
    m_held = nullptr;
    if (p.held)
        if (Button* b = ui.buttonAt(p.position); b && b->gameObject().handle() == ui.pressedButton()) m_held = b;
    ui.drawOrder(m_order);
    // From the top down: what lies under the cover is never looked at.
    int cover = -1;
    for (size_t i = m_order.size(); i-- > 0 && cover < 0;) {
        m_r.lookForCover(true);
        element(ui, *m_order[i]);
        if (m_r.coverSeen()) cover = int(i);
    }
    m_r.lookForCover(false);
    return cover;
}

void UiPainter::draw(Engine& e, size_t from) {
    const Ui& ui = e.ui();
    for (size_t i = from; i < m_order.size(); ++i) element(ui, *m_order[i]);
}

void UiPainter::element(const Ui& ui, const GameObject& o) {
    const Image* im = o.get<Image>();
    const Slider* sl = o.get<Slider>();
    const Label* lb = o.get<Label>();
    if (!im && !sl && !lb) return;
    const Rect r = ui.rectOf(o);
    const Color tint = tintOf(o);
    const float scale = ui.scaleOf(o);
    if (im) {
        const UiRect* ur = o.get<UiRect>();
        const Vec2 pv = ur ? ur->pivot : Vec2{0.5f, 0.5f};
        image(*im, r, tint, -o.rotation(), {r.w * pv.x, r.h * pv.y}, scale);
    }
    if (sl) slider(*sl, r, tint, scale);
    if (lb) label(*lb, r, tint, scale, ui.localScaleOf(o));
}

Color UiPainter::tintOf(const GameObject& o) const {
    Color t{1, 1, 1, 1};
    for (const GameObject* g = &o; g; g = g->parent()) {
        if (const Button* b = g->get<Button>()) {
            if (!b->interactable)
                t = times(t, b->disabledTint);
            else if (b == m_held)
                t = times(t, b->pressedTint);
        }
        if (g->get<Canvas>()) break;
    }
    return t;
}

void UiPainter::image(const Image& im, Rect r, Color tint, float degrees, Vec2 pivot, float scale) {
    Color c = times(im.color, tint);
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    const SpriteImage* si = im.image();
    const Texture tex = m_r.texture(si, c);
    const bool placeholder = tex && m_r.isPlaceholder(tex);
    if (placeholder) c = {1, 1, 1, 1};
    if (tex && si && !placeholder && im.preserveAspect && si->width > 0 && si->height > 0) {
        const float k = std::min(r.w / float(si->width), r.h / float(si->height));
        const float w = float(si->width) * k, h = float(si->height) * k;
        pivot = {pivot.x * w / r.w, pivot.y * h / r.h};
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    if (tex && si && !placeholder && im.tiled && si->width > 0 && si->height > 0) {
        tiles(tex, *si, r, c, scale);
        return;
    }
    if (tex && si && !placeholder && im.cover && si->width > 0 && si->height > 0 && im.fill == ImageFill::None) {
        // The middle of the sprite at the rect's shape: a backdrop never stretches.
        const float k = std::max(r.w / float(si->width), r.h / float(si->height));
        const float sw = r.w / k, sh = r.h / k;
        const Rect src{(float(si->width) - sw) / 2, (float(si->height) - sh) / 2, sw, sh};
        m_r.copy(tex, &src, r, c);
        return;
    }
    const float amount = std::clamp(im.fillAmount, 0.f, 1.f);
    if (im.fill == ImageFill::None || (amount >= 1 && im.fill != ImageFill::Radial)) {
        if (!tex)
            m_r.fill(r, c);
        else if ((im.border.x > 0 || im.border.y > 0) && !placeholder && degrees == 0)
            m_r.copySliced(tex, im.border, scale, r, c);
        else
            m_r.copy(tex, nullptr, r, c, degrees, pivot);
        return;
    }
    if (amount > 0) partial(im, r, c, amount);
}

// Whole copies from the bottom-left corner; the top row and the right column
// show the part of the sprite that touches the copy before them.
void UiPainter::tiles(const Texture& tex, const SpriteImage& si, Rect r, Color c, float scale) {
    const float tw = float(si.width) * scale, th = float(si.height) * scale;
    if (tw < 1 || th < 1) return;
    for (float y1 = r.y + r.h; y1 > r.y; y1 -= th) {
        const float h = std::min(th, y1 - r.y);
        for (float x0 = r.x; x0 < r.x + r.w; x0 += tw) {
            const float w = std::min(tw, r.x + r.w - x0);
            const Rect src{0, float(si.height) * (1 - h / th), float(si.width) * w / tw, float(si.height) * h / th};
            m_r.copy(tex, &src, Rect{x0, y1 - h, w, h}, c);
        }
    }
}

// A horizontal, vertical or radial fill of less than the whole image.
void UiPainter::partial(const Image& im, Rect r, Color c, float amount) {
    const SpriteImage* si = im.image();
    const Texture tex = m_r.texture(si);
    const float tw = si ? float(si->width) : 1, th = si ? float(si->height) : 1;
    if (im.fill == ImageFill::Horizontal) {
        const Rect dst{r.x, r.y, r.w * amount, r.h};
        if (!tex)
            m_r.fill(dst, c);
        else {
            const Rect src{0, 0, tw * amount, th};
            m_r.copy(tex, &src, dst, c);
        }
    } else if (im.fill == ImageFill::Vertical) {
        const Rect dst{r.x, r.y + r.h * (1 - amount), r.w, r.h * amount};
        if (!tex)
            m_r.fill(dst, c);
        else {
            const Rect src{0, th * (1 - amount), tw, th * amount};
            m_r.copy(tex, &src, dst, c);
        }
    } else {
        radial(tex, r, c, amount);
    }
}

// Clockwise from the top, out to the rectangle's edge; the corners are
// break points so every triangle has a straight outer side.
void UiPainter::radial(const Texture& tex, Rect r, Color c, float amount) {
    const float hw = r.w / 2, hh = r.h / 2;
    const Vec2 centre{r.x + hw, r.y + hh};
    auto edge = [&](float a) {
        const float dx = std::sin(a), dy = -std::cos(a);
        const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f,
                                 std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
        return Vec2{centre.x + dx * t, centre.y + dy * t};
    };
    auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, (p.y - r.y) / r.h}; };
    const float end = amount * 2 * kPi, corner = std::atan2(hw, hh);
    float breaks[6];
    int n = 0;
    breaks[n++] = 0;
    for (float b : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
        if (b < end) breaks[n++] = b;
    breaks[n++] = end;
    for (int i = 0; i + 1 < n; ++i) {
        const Vec2 pts[3] = {centre, edge(breaks[i]), edge(breaks[i + 1])};
        const Vec2 uv[3] = {uvOf(pts[0]), uvOf(pts[1]), uvOf(pts[2])};
        m_r.triangle(pts, uv, c);
    }
    m_r.flush(tex);
}

void UiPainter::slider(const Slider& s, Rect r, Color tint, float scale) {
    auto part = [&](const SpriteImage* img, Rect dst, Color col) {
        col = times(col, tint);
        const Texture tex = m_r.texture(img, col);
        if (!tex)
            m_r.fill(dst, col);
        else if ((s.border.x > 0 || s.border.y > 0) && !m_r.isPlaceholder(tex))
            m_r.copySliced(tex, s.border, scale, dst, col);
        else
            m_r.copy(tex, nullptr, dst, m_r.isPlaceholder(tex) ? Color{1, 1, 1, 1} : col);
    };
    part(s.backgroundImage(), r, s.backgroundColor);
    const float n = s.normalized();
    if (n > 0) part(s.fillImage(), Rect{r.x, r.y, r.w * n, r.h}, s.fillColor);
}

void UiPainter::label(const Label& l, Rect r, Color tint, float canvasScale, Vec2 localScale) {
    const Color c = times(l.color, tint);
    if (l.text.empty() || c.a <= 0 || localScale.x <= 0 || localScale.y <= 0) return;
    // Text is drawn at the canvas's size and stretched by animated scales, so
    // an animation does not open a font for every size it passes.
    int px = l.fontPixels(canvasScale);
    const int outlinePx = l.outlinePixels(canvasScale);
    const int width = std::max(1, int(std::floor(r.w / localScale.x)));
    int wrap = l.wrap ? width : 0;
    if (l.fit) {
        px = m_r.text().fittingSize(m_r.sdl(), l, px, outlinePx, width);
        wrap = 0;
    }
    const TextCache::Text* t = m_r.text().get(m_r.sdl(), l, px, outlinePx, wrap);
    if (!t) return;
    const float w = float(t->fill.width) * localScale.x, h = float(t->fill.height) * localScale.y;
    float x = r.x + (r.w - w) / 2;
    if (l.align == TextAlign::Left)
        x = r.x;
    else if (l.align == TextAlign::Right)
        x = r.x + r.w - w;
    float y = r.y + (r.h - h) / 2;
    if (localScale.x == 1 && localScale.y == 1) {
        // Whole pixels keep unscaled text sharp.
        x = std::round(x);
        y = std::round(y);
    }
    if (!t->outline.quads.empty()) {
        const float o = float(t->outlinePx);
        glyphs(t->outline, {x - o * localScale.x, y - o * localScale.y}, localScale,
               times(l.outlineColor, Color{1, 1, 1, c.a}));
    }
    glyphs(t->fill, {x, y}, localScale, c);
}

// One copy a glyph, all from the glyph pages: consecutive ones are one draw call.
void UiPainter::glyphs(const TextBlock& b, Vec2 at, Vec2 scale, Color c) {
    for (const TextBlock::Quad& q : b.quads) {
        const Rect dst{at.x + float(q.x) * scale.x, at.y + float(q.y) * scale.y, float(q.image.width) * scale.x,
                       float(q.image.height) * scale.y};
        m_r.copy(q.image, nullptr, dst, c);
    }
}

}  // namespace bs
