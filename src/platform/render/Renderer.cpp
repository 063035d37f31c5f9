#include "render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "render/Camera.h"
#include "render/CopyClip.h"
#include "render/TextCache.h"
#include "render/UiPainter.h"
#include "render/WorldPainter.h"
#include "sprites/SpriteLibrary.h"

namespace bs {

struct Renderer::Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

namespace {
SDL_Color toSdl(Color c) {
    return {Renderer::channel(c.r), Renderer::channel(c.g), Renderer::channel(c.b), Renderer::channel(c.a)};
}

// Magenta and black checks: nobody mistakes it for art.
Texture makePlaceholder(SDL_Renderer* r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) px[y * (s->pitch / 4) + x] = ((x + y) % 2) ? 0xFF000000u : 0xFFFF00FFu;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (!t) return {};
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return {t, 4, 4};
}
}  // namespace

unsigned char Renderer::channel(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

Renderer::Renderer(SDL_Renderer* target)
    : m_sdl(target),
      m_batch(std::make_unique<Batch>()),
      m_text(std::make_unique<TextCache>()),
      m_world(std::make_unique<WorldPainter>(*this)),
      m_ui(std::make_unique<UiPainter>(*this)) {
    m_placeholder = makePlaceholder(m_sdl);
    syncViewport();
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    m_text->clear();
    for (const Texture& t : m_textures)
        if (t) SDL_DestroyTexture(t.sdl);
    if (m_placeholder) SDL_DestroyTexture(m_placeholder.sdl);
}

Texture Renderer::texture(const SpriteImage* image) {
    if (!image) return {};
    if (image->missing()) return m_placeholder;
    if (image->id >= m_textures.size()) m_textures.resize(image->id + 1);
    Texture& t = m_textures[image->id];
    if (!t) {
        SDL_Texture* made = SDL_CreateTextureFromSurface(m_sdl, image->surface);
        if (!made) return m_placeholder;
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        t = {made, image->surface->w, image->surface->h};
    }
    return t;
}

void Renderer::copy(const Texture& t, const Rect* src, Rect dst, Color tint, float degrees, Vec2 pivot, bool flipX,
                    bool flipY) {
    if (!t || dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
    SDL_Rect s;
    if (src) {
        s = {int(std::lround(src->x)), int(std::lround(src->y)), std::max(1, int(std::lround(src->w))),
             std::max(1, int(std::lround(src->h)))};
    } else {
        s = {0, 0, t.width, t.height};
    }
    Rect d = dst;
    if (degrees == 0) {
        const auto cut = clipCopy({float(s.x), float(s.y), float(s.w), float(s.h)}, dst, m_viewport, flipX, flipY);
        if (!cut) return;
        s = {int(cut->src.x), int(cut->src.y), int(cut->src.w), int(cut->src.h)};
        d = cut->dst;
    } else if (!turnedBounds(dst, degrees, pivot).overlaps(m_viewport)) {
        return;
    }
    const SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(t.sdl, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.sdl, c.a);
    const SDL_FRect fd{d.x, d.y, d.w, d.h};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (degrees == 0 && flip == 0) {
        SDL_RenderCopyF(m_sdl, t.sdl, &s, &fd);
    } else {
        const SDL_FPoint p{pivot.x, pivot.y};
        SDL_RenderCopyExF(m_sdl, t.sdl, &s, &fd, degrees, &p, SDL_RendererFlip(flip));
    }
}

void Renderer::fill(Rect dst, Color c) {
    if (dst.w <= 0 || dst.h <= 0 || c.a <= 0 || !dst.overlaps(m_viewport)) return;
    const SDL_Color k = toSdl(c);
    SDL_SetRenderDrawColor(m_sdl, k.r, k.g, k.b, k.a);
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(m_sdl, &d);
}

void Renderer::copySliced(const Texture& t, Vec2 border, float scale, Rect dst, Color tint) {
    if (!t) return;
    const int tw = t.width, th = t.height;
    // Borders never take more than half of the texture or of the target.
    const float bx = std::min(border.x, float(tw) / 2), by = std::min(border.y, float(th) / 2);
    const float dx = std::min(bx * scale, dst.w / 2), dy = std::min(by * scale, dst.h / 2);
    const float sxs[4] = {0, bx, float(tw) - bx, float(tw)}, sys[4] = {0, by, float(th) - by, float(th)};
    // The nine pieces meet on whole pixels: edges at fractions leave a pixel
    // between two pieces that neither covers, or that both blend over.
    const float dxs[4] = {std::round(dst.x), std::round(dst.x + dx), std::round(dst.x + dst.w - dx),
                          std::round(dst.x + dst.w)};
    const float dys[4] = {std::round(dst.y), std::round(dst.y + dy), std::round(dst.y + dst.h - dy),
                          std::round(dst.y + dst.h)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect s{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
            const Rect d{dxs[i], dys[j], dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]};
            if (d.w <= 0 || d.h <= 0) continue;
            // Borders that take the whole texture leave no middle: stretch the pixel at the seam.
            if (s.w <= 0) s = {std::min(s.x, float(tw) - 1), s.y, 1, s.h};
            if (s.h <= 0) s = {s.x, std::min(s.y, float(th) - 1), s.w, 1};
            copy(t, &s, d, tint);
        }
}

void Renderer::quadColors(const Vec2 corners[4], const Vec2 uv[4], const Color colors[4]) {
    auto& b = *m_batch;
    const int base = int(b.vertices.size());
    for (int i = 0; i < 4; ++i)
        b.vertices.push_back({{corners[i].x, corners[i].y}, toSdl(colors[i]), {uv[i].x, uv[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

void Renderer::quad(const Vec2 corners[4], const Vec2 uv[4], Color c) {
    const Color cs[4] = {c, c, c, c};
    quadColors(corners, uv, cs);
}

void Renderer::triangle(const Vec2 p[3], const Vec2 uv[3], Color c) {
    auto& b = *m_batch;
    const int base = int(b.vertices.size());
    const SDL_Color k = toSdl(c);
    for (int i = 0; i < 3; ++i) {
        b.vertices.push_back({{p[i].x, p[i].y}, k, {uv[i].x, uv[i].y}});
        b.indices.push_back(base + i);
    }
}

void Renderer::flush(SDL_Texture* t) {
    auto& b = *m_batch;
    if (!b.indices.empty()) {
        if (t) {
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        }
        SDL_RenderGeometry(m_sdl, t, b.vertices.data(), int(b.vertices.size()), b.indices.data(),
                           int(b.indices.size()));
    }
    b.vertices.clear();
    b.indices.clear();
}

void Renderer::syncViewport() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_sdl, &w, &h) == 0) m_viewport = {0, 0, float(w), float(h)};
}

void Renderer::draw(Engine& e) {
    syncViewport();
    const Camera* cam = Camera::main();
    const Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(m_sdl, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(m_sdl);
    m_world->draw(e, cam);
    m_ui->draw(e);
    m_text->endFrame();
}

}  // namespace bs
