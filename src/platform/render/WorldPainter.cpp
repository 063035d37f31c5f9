#include "render/WorldPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Renderer.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"

namespace bs {
namespace {
enum Kind { kSprite, kParticles, kTrail };

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void WorldPainter::prepare(Engine& e, const Camera* cam) {
    const float sw = float(e.screenWidth()), sh = float(e.screenHeight());
    const float size = cam ? std::max(cam->orthographicSize, 1e-4f) : 5.f;
    const Vec2 c = cam ? cam->viewCentre() + cam->shake : Vec2{};
    m_view = {c.x, c.y, sh / (2 * size), size * sw / sh, size, sw, sh};

    m_items.clear();
    auto add = [&](const Component& comp, int order, int kind) {
        const GameObject& o = comp.gameObject();
        m_items.push_back({order, o.position().z, o.creationOrder(), comp.index(), kind, &comp});
    };
    for (const SpriteRenderer* s : AttachedList<SpriteRenderer>::all())
        if (s->enabled && s->gameObject().shown()) add(*s, s->sortingOrder, kSprite);
    for (const ParticleSystem* p : AttachedList<ParticleSystem>::all())
        if (!p->particles().empty() && p->gameObject().shown()) add(*p, p->sortingOrder, kParticles);
    for (const Trail* t : AttachedList<Trail>::all())
        if (!t->points().empty() && t->gameObject().shown()) add(*t, t->sortingOrder, kTrail);
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.age != b.age) return a.age < b.age;
        return a.index < b.index;
    });
    findCovers();
}

void WorldPainter::drawItems(size_t from, size_t to) {
    for (size_t i = from; i < std::min(to, m_items.size()); ++i) {
        const Item& it = m_items[i];
        m_r.coverFrom(m_cover[i]);
        switch (it.kind) {
            case kSprite:
                sprite(*static_cast<const SpriteRenderer*>(it.what));
                break;
            case kParticles:
                particles(*static_cast<const ParticleSystem*>(it.what));
                break;
            case kTrail:
                trail(*static_cast<const Trail*>(it.what));
                break;
        }
    }
    m_r.coverFrom(std::numeric_limits<float>::infinity());
}

// From the front back: each item learns how far up the opaque art in front of
// it covers the screen, from the bottom, across the whole width.
void WorldPainter::findCovers() {
    m_cover.resize(m_items.size());
    float top = std::numeric_limits<float>::infinity();
    for (size_t i = m_items.size(); i-- > 0;) {
        m_cover[i] = top;
        if (m_items[i].kind == kSprite) top = coveredFrom(*static_cast<const SpriteRenderer*>(m_items[i].what), top);
    }
}

// The screen row from which the sprite's full-alpha bottom rows, with what is
// covered below them already, hide everything behind: only an unturned,
// unmirrored-upright sprite at full alpha that spans the screen's width.
float WorldPainter::coveredFrom(const SpriteRenderer& s, float below) const {
    const GameObject& o = s.gameObject();
    Color tint = s.color;
    if (o.rotation() != 0 || tint.a < 1) return below;
    const SpriteImage* img = s.image();
    const Texture tex = m_r.texture(img, tint);
    if (!tex || !img || m_r.isPlaceholder(tex) || tex.opaqueRows <= 0 || tex.height <= 0) return below;
    const Vec2 scale = o.lossyScale();
    if (s.flipY != (scale.y < 0)) return below;
    const Vec2 base = s.worldSize();
    const float ppu = m_view.ppu, w = base.x * std::abs(scale.x) * ppu, h = base.y * std::abs(scale.y) * ppu;
    const Vec2 c = m_view.toScreen({o.position().x, o.position().y});
    const float left = c.x - w / 2, right = c.x + w / 2, top = c.y - h / 2, bottom = c.y + h / 2;
    if (left > 0 || right < m_view.screenW) return below;
    if (bottom + 1 < std::min(below, m_view.screenH)) return below;  // a gap above what is covered already
    // A tiled sprite's bottom row is a whole tile: its opaque rows are the tile's.
    const float density = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : SpriteRenderer::kPixelsPerUnit;
    const float row = s.tiled() ? float(img->height) / density * std::abs(scale.y) * ppu : h;
    const float band =
        tex.opaqueRows >= tex.height && s.tiled() ? top : bottom - row * float(tex.opaqueRows) / float(tex.height);
    // Two pixels of margin: SDL places copies on whole pixels.
    return std::min(below, std::max(band, top) + 2);
}

namespace {
Vec2 flipped(Vec2 v, bool fx, bool fy) { return {fx ? -v.x : v.x, fy ? -v.y : v.y}; }

// The part of the texture a cut tile shows (fw, fh of its width and height),
// from the side that touches the previous copy.
Rect tileSource(const SpriteImage& img, float fw, float fh, bool fx, bool fy) {
    return {fx ? float(img.width) * (1 - fw) : 0.f, fy ? 0.f : float(img.height) * (1 - fh), float(img.width) * fw,
            float(img.height) * fh};
}
}  // namespace

void WorldPainter::sprite(const SpriteRenderer& s) {
    const SpriteImage* img = s.image();
    Color tint = s.color;
    const Texture tex = m_r.texture(img, tint);
    if (!tex) return;
    const GameObject& o = s.gameObject();
    const Vec3 p3 = o.position();
    const Vec2 scale = o.lossyScale();
    const Vec2 base = s.worldSize();
    const float w = base.x * std::abs(scale.x), h = base.y * std::abs(scale.y);
    if (w <= 0 || h <= 0) return;
    const Vec2 centre{p3.x, p3.y};
    if (!m_view.visible(centre, 0.5f * std::hypot(w, h))) return;
    const float rot = o.rotation();
    const bool fx = s.flipX != (scale.x < 0), fy = s.flipY != (scale.y < 0);
    const bool placeholder = m_r.isPlaceholder(tex);
    if (placeholder) tint = {1, 1, 1, 1};
    const float ppu = m_view.ppu;

    if (!s.tiled() || placeholder || !img) {
        const Vec2 sc = m_view.toScreen(centre);
        const Rect dst{sc.x - w * ppu / 2, sc.y - h * ppu / 2, w * ppu, h * ppu};
        m_r.copy(tex, nullptr, dst, tint, -rot, {w * ppu / 2, h * ppu / 2}, fx, fy);
        return;
    }
    // Tiled: copies at the sprite's own size from the bottom-left corner, the
    // last row and column cut to fit.
    const float density = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : SpriteRenderer::kPixelsPerUnit;
    const float tw = float(img->width) / density * std::abs(scale.x);
    const float th = float(img->height) / density * std::abs(scale.y);
    if (tw <= 0 || th <= 0) return;
    const int nx = std::min(4096, int(std::ceil(w / tw - 1e-4f))), ny = std::min(4096, int(std::ceil(h / th - 1e-4f)));
    const TileRange seen = visibleTiles(centre, rot, fx, fy, {w, h}, {tw, th}, nx, ny);
    for (int j = seen.j0; j < seen.j1; ++j) {
        for (int i = seen.i0; i < seen.i1; ++i) {
            const float x0 = -w / 2 + float(i) * tw, y0 = -h / 2 + float(j) * th;
            const float cw = std::min(tw, w / 2 - x0), ch = std::min(th, h / 2 - y0);
            const Vec2 local{x0 + cw / 2, y0 + ch / 2};
            const Vec2 off = rotate(flipped(local, fx, fy), rot);
            const Vec2 wc{centre.x + off.x, centre.y + off.y};
            if (!m_view.visible(wc, 0.5f * std::hypot(cw, ch))) continue;
            const Rect src = tileSource(*img, cw / tw, ch / th, fx, fy);
            const Vec2 sc = m_view.toScreen(wc);
            const Rect dst{sc.x - cw * ppu / 2, sc.y - ch * ppu / 2, cw * ppu, ch * ppu};
            m_r.copy(tex, &src, dst, tint, -rot, {cw * ppu / 2, ch * ppu / 2}, fx, fy);
        }
    }
}

// The tiles of a tiled sprite that can reach the view: the view's box taken
// into the sprite's own unturned, unflipped frame (a turned sprite takes the
// circle round the view), so a long floor costs its visible tiles only.
WorldPainter::TileRange WorldPainter::visibleTiles(Vec2 centre, float rot, bool fx, bool fy, Vec2 size, Vec2 tile,
                                                   int nx, int ny) const {
    Vec2 local = rotate({m_view.cx - centre.x, m_view.cy - centre.y}, -rot);
    if (fx) local.x = -local.x;
    if (fy) local.y = -local.y;
    Vec2 reach{m_view.halfW, m_view.halfH};
    if (rot != 0) reach.x = reach.y = std::hypot(m_view.halfW, m_view.halfH);
    auto first = [](float from, float len, int n) { return std::clamp(int(std::floor(from / len)), 0, n); };
    auto last = [](float to, float len, int n) { return std::clamp(int(std::ceil(to / len)), 0, n); };
    const float x0 = local.x - reach.x + size.x / 2, x1 = local.x + reach.x + size.x / 2;
    const float y0 = local.y - reach.y + size.y / 2, y1 = local.y + reach.y + size.y / 2;
    return {first(x0, tile.x, nx), last(x1, tile.x, nx), first(y0, tile.y, ny), last(y1, tile.y, ny)};
}

void WorldPainter::particles(const ParticleSystem& ps) {
    const Texture tex = m_r.texture(ps.image());
    static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const ParticleSystem::Particle& p : ps.particles()) {
        const float u = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        const float size = p.size * (1 + (ps.endSize - 1) * u);
        if (size <= 0 || !m_view.visible(p.position, size)) continue;
        const Color c = times(p.color, mix(Color{1, 1, 1, 1}, ps.endColor, u));
        if (c.a <= 0) continue;
        const Vec2 a = rotate({size / 2, 0}, p.rotation), b = rotate({0, size / 2}, p.rotation);
        Vec2 corners[4] = {{p.position.x - a.x + b.x, p.position.y - a.y + b.y},
                           {p.position.x + a.x + b.x, p.position.y + a.y + b.y},
                           {p.position.x + a.x - b.x, p.position.y + a.y - b.y},
                           {p.position.x - a.x - b.x, p.position.y - a.y - b.y}};
        for (Vec2& k : corners) k = m_view.toScreen(k);
        m_r.quad(corners, uv, c);
    }
    m_r.flush(tex);
}

void WorldPainter::trail(const Trail& t) {
    const auto& pts = t.points();
    const Vec3 head3 = t.gameObject().position();
    // The ribbon runs from the object through the recorded points, newest first.
    auto pointAt = [&](size_t i) { return i == 0 ? Vec2{head3.x, head3.y} : pts[i - 1].position; };
    auto ageAt = [&](size_t i) { return i == 0 ? 0.f : pts[i - 1].age; };
    const size_t n = pts.size() + 1;
    if (n < 2 || t.time <= 0) return;
    auto sideAt = [&](size_t i) {
        const Vec2 a = pointAt(i == 0 ? 0 : i - 1), b = pointAt(i + 1 < n ? i + 1 : i);
        Vec2 d = b - a;
        const float len = std::hypot(d.x, d.y);
        if (len < 1e-6f) return Vec2{0, 0};
        const float u = std::clamp(ageAt(i) / t.time, 0.f, 1.f);
        const float half = (t.startWidth + (t.endWidth - t.startWidth) * u) / 2;
        return Vec2{-d.y / len * half, d.x / len * half};
    };
    static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec2 a = pointAt(i), b = pointAt(i + 1);
        const Vec2 sa = sideAt(i), sb = sideAt(i + 1);
        const Color ca = mix(t.startColor, t.endColor, std::clamp(ageAt(i) / t.time, 0.f, 1.f));
        const Color cb = mix(t.startColor, t.endColor, std::clamp(ageAt(i + 1) / t.time, 0.f, 1.f));
        const Vec2 corners[4] = {m_view.toScreen(a + sa), m_view.toScreen(b + sb), m_view.toScreen(b - sb),
                                 m_view.toScreen(a - sa)};
        const Color colors[4] = {ca, cb, cb, ca};
        m_r.quadColors(corners, uv, colors);
    }
    m_r.flush(Texture{});
}

}  // namespace bs
