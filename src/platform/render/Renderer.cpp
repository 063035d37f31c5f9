#include "render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/Engine.h"
#include "render/Camera.h"
#include "render/CopyClip.h"
#include "render/SdlMemory.h"
#include "render/TextCache.h"
#include "render/TextureAtlas.h"
#include "render/UiPainter.h"
#include "render/WorldPainter.h"
#include "sprites/SpriteLibrary.h"

namespace bs {

struct Renderer::Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

namespace {
// Before SDL allocates: its temporary surfaces come from blocks freed before.
[[maybe_unused]] const bool g_sdlMemory = installSdlMemory();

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
    return {t, 4, 4, true};
}

// Rows at the bottom with every alpha full: what a backdrop layer hides
// of the layers behind it.
int opaqueRowsAtBottom(const SDL_Surface* s) {
    int rows = 0;
    for (int y = s->h - 1; y >= 0; --y, ++rows) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return rows;
    }
    return rows;
}

// FNV-1a over a value's bytes: the world pass's fingerprint.
template <class T>
void sign(uint64_t& h, const T& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ p[i]) * 1099511628211ull;
}

// Kept blocks this large or larger go back to the heap once a sprite is
// uploaded: the PNG as read. A frame seldom wants one; one that does takes it
// from the heap once and keeps it again.
constexpr size_t kHandBackFrom = size_t(256) << 10;

uint32_t packRgb(const SDL_Color& c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

// Twice the signed area of a triangle of the batch.
float twiceArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return (b.position.x - a.position.x) * (c.position.y - a.position.y) -
           (c.position.x - a.position.x) * (b.position.y - a.position.y);
}
}  // namespace

unsigned char Renderer::channel(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

Renderer::Renderer(SDL_Renderer* target)
    : m_sdl(target),
      m_atlas(std::make_unique<TextureAtlas>(target)),
      m_batch(std::make_unique<Batch>()),
      m_text(std::make_unique<TextCache>()),
      m_world(std::make_unique<WorldPainter>(*this)),
      m_ui(std::make_unique<UiPainter>(*this)) {
    m_placeholder = makePlaceholder(m_sdl);
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(m_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    syncViewport();
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    m_text->clear();
    for (const Texture& t : m_textures)
        if (t && !t.onPage) SDL_DestroyTexture(t.sdl);
    for (const Baked& b : m_baked)
        if (!b.texture.onPage) SDL_DestroyTexture(b.texture.sdl);
    if (m_scratch) SDL_DestroyTexture(m_scratch.sdl);
    if (m_worldTarget) SDL_DestroyTexture(m_worldTarget.sdl);
    if (m_placeholder) SDL_DestroyTexture(m_placeholder.sdl);
}

Texture Renderer::texture(const SpriteImage* image) {
    if (!image) return {};
    if (image->missing()) return m_placeholder;
    if (image->id >= m_textures.size()) m_textures.resize(image->id + 1);
    Texture& t = m_textures[image->id];
    if (!t) {
        SpriteLibrary& lib = SpriteLibrary::shared();
        SDL_Surface* px = lib.pixels(*image);
        if (!px) return m_placeholder;
        t = upload(px);
        if (!t) return m_placeholder;
        letGo(*image);
    }
    return t;
}

Texture Renderer::upload(SDL_Surface* px) {
    const int rows = opaqueRowsAtBottom(px);
    const bool opaque = rows == px->h;
    Texture t = m_atlas->place(px, opaque);
    t.opaqueRows = rows;
    if (t) return t;
    SDL_Texture* made = SDL_CreateTextureFromSurface(m_sdl, px);
    if (!made) return {};
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    t = {made, px->w, px->h, opaque};
    t.opaqueRows = rows;
    return t;
}

Texture Renderer::texture(const SpriteImage* image, Color& tint) {
    if (!image || image->missing()) return texture(image);
    const SDL_Color c = toSdl(tint);
    const uint32_t rgb = packRgb(c);
    if (rgb == 0xFFFFFF) return texture(image);
    for (const Baked& b : m_baked)
        if (b.image == image->id && b.rgb == rgb) {
            tint = {1, 1, 1, tint.a};
            return b.texture;
        }
    // A tint that keeps changing would fill memory with textures: past the
    // cap, tints are modulated as they come.
    if (m_baked.size() >= kMaxBakedTints) return texture(image);
    const Texture made = bake(*image, rgb);
    if (!made) return texture(image);
    m_baked.push_back({image->id, rgb, made});
    tint = {1, 1, 1, tint.a};
    return made;
}

// The sprite's pixels times the tint with SDL's own arithmetic (channel *
// tint / 255), so the baked copy draws what modulation drew. Small sprites go
// onto an atlas page like untinted ones; a large one is tinted a band of rows
// at a time into a texture of its own (no second copy of it in memory).
Texture Renderer::bake(const SpriteImage& image, uint32_t rgb) {
    const SDL_Surface* from = SpriteLibrary::shared().pixels(image);
    if (!from) return {};
    const Texture made = bakeFrom(from, rgb);
    if (made) letGo(image);
    return made;
}

Texture Renderer::bakeFrom(const SDL_Surface* from, uint32_t rgb) {
    const int w = from->w, h = from->h, rows = opaqueRowsAtBottom(from);
    const uint32_t mr = rgb >> 16 & 0xFF, mg = rgb >> 8 & 0xFF, mb = rgb & 0xFF;
    auto tint = [&](int y, uint32_t* out) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) + ptrdiff_t(y) * from->pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = row[x];
            out[x] = (v & 0xFF000000u) | ((v >> 16 & 0xFF) * mr / 255) << 16 | ((v >> 8 & 0xFF) * mg / 255) << 8 |
                     ((v & 0xFF) * mb / 255);
        }
    };
    if (w <= TextureAtlas::kLargest && h <= TextureAtlas::kLargest) {
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            for (int y = 0; y < h; ++y)
                tint(y, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch));
            Texture t = m_atlas->place(s, rows == h);
            SDL_FreeSurface(s);
            t.opaqueRows = rows;
            if (t) return t;
        }
    }
    SDL_Texture* made = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!made) return {};
    constexpr int kBand = 32;
    std::vector<uint32_t> band(size_t(w) * kBand);
    for (int y0 = 0; y0 < h; y0 += kBand) {
        const int n = std::min(kBand, h - y0);
        for (int k = 0; k < n; ++k) tint(y0 + k, band.data() + size_t(k) * size_t(w));
        const SDL_Rect part{0, y0, w, n};
        SDL_UpdateTexture(made, &part, band.data(), w * 4);
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    Texture baked{made, w, h, rows == h};
    baked.opaqueRows = rows;
    return baked;
}

// A copy's whole texels may reach past the screen: only its pixels on it count.
float Renderer::seenArea(Rect r) const {
    const float x0 = std::max(r.x, m_visible.x), x1 = std::min(r.x + r.w, m_visible.x + m_visible.w);
    const float y0 = std::max(r.y, m_visible.y), y1 = std::min(r.y + r.h, m_visible.y + m_visible.h);
    return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0.f;
}

void Renderer::count(DrawKind kind, SDL_Texture* t, bool blended, float pixels) {
    ++m_stats.sdlDraws;
    if (blended) m_last.blendedPixels += double(pixels);
    if (m_last.any && m_last.kind == kind && m_last.texture == t && m_last.blended == blended) return;
    ++m_stats.drawCalls;
    if (t && (!m_last.any || m_last.texture != t)) ++m_stats.textureSwitches;
    m_last.kind = kind;
    m_last.texture = t;
    m_last.blended = blended;
    m_last.any = true;
}

void Renderer::signCopy(const Texture& t, const Rect* src, Rect dst, Color tint, float degrees, Vec2 pivot, int flips) {
    const Rect whole{0, 0, float(t.width), float(t.height)};
    for (const auto& v : {src ? *src : whole, dst, m_visible}) sign(m_signature, v);
    sign(m_signature, reinterpret_cast<uintptr_t>(t.sdl));
    sign(m_signature, tint);
    sign(m_signature, degrees);
    sign(m_signature, pivot);
    sign(m_signature, flips);
    m_signedArea += seenArea(dst);
}

void Renderer::coverFrom(float y) {
    m_visible = m_viewport;
    if (y < m_viewport.y + m_viewport.h) m_visible.h = std::max(0.f, y - m_viewport.y);
}

void Renderer::copy(const Texture& t, const Rect* src, Rect dst, Color tint, float degrees, Vec2 pivot, bool flipX,
                    bool flipY) {
    if (!t || dst.w <= 0 || dst.h <= 0 || tint.a <= 0 || m_visible.h <= 0) return;
    if (m_findingCover) {
        noteCover(dst, degrees == 0 && t.opaque && channel(tint.a) == 255);
        return;
    }
    if (m_signing) {
        signCopy(t, src, dst, tint, degrees, pivot, int(flipX) | int(flipY) << 1);
        return;
    }
    SDL_Rect s;
    if (src) {
        s = {int(std::lround(src->x)), int(std::lround(src->y)), std::max(1, int(std::lround(src->w))),
             std::max(1, int(std::lround(src->h)))};
    } else {
        s = {0, 0, t.width, t.height};
    }
    Rect d = dst;
    if (degrees == 0) {
        const auto cut = clipCopy({float(s.x), float(s.y), float(s.w), float(s.h)}, dst, m_visible, flipX, flipY);
        if (!cut) return;
        s = {int(cut->src.x), int(cut->src.y), int(cut->src.w), int(cut->src.h)};
        d = cut->dst;
    } else if (!turnedBounds(dst, degrees, pivot).overlaps(m_visible)) {
        return;
    }
    if (t.onPage) {
        s.x += t.x;
        s.y += t.y;
    }
    const SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(t.sdl, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.sdl, c.a);
    // Opaque art replaces what is below: blending it would cost the same
    // pixels again for nothing.
    const bool blended = !(t.opaque && c.a == 255);
    SDL_SetTextureBlendMode(t.sdl, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_FRect fd{d.x, d.y, d.w, d.h};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const bool straight = degrees == 0 && flip == 0;
    count(straight ? DrawKind::Copy : DrawKind::TurnedCopy, t.sdl, blended, seenArea(d));
    if (straight && stretchesThroughScratch(s, fd, blended || c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255)) {
        stretchThroughScratch(t, s, fd);
    } else if (straight) {
        SDL_RenderCopyF(m_sdl, t.sdl, &s, &fd);
    } else {
        const SDL_FPoint p{pivot.x, pivot.y};
        SDL_RenderCopyExF(m_sdl, t.sdl, &s, &fd, degrees, &p, SDL_RendererFlip(flip));
    }
}

// SDL's software renderer stretches a blended or tinted copy, or one that
// reaches past the screen, into a new surface the size of the destination,
// then blits that: an allocation and a free for every such copy. The same two
// steps through one scratch target, kept, draw the same pixels and allocate
// nothing.
bool Renderer::stretchesThroughScratch(const SDL_Rect& src, const SDL_FRect& dst, bool blendedOrTinted) {
    if (!m_software) return false;
    const int w = int(dst.w), h = int(dst.h);
    if ((w == src.w && h == src.h) || w <= 0 || h <= 0) return false;
    const int x = int(dst.x), y = int(dst.y);
    const bool pastScreen = x < 0 || y < 0 || x + w > int(m_viewport.w) || y + h > int(m_viewport.h);
    return (blendedOrTinted || pastScreen) && ensureScratch(w, h);
}

bool Renderer::ensureScratch(int w, int h) {
    if (!m_scratch.sdl || m_scratch.width < w || m_scratch.height < h) {
        if (m_scratch.sdl) SDL_DestroyTexture(m_scratch.sdl);
        const int sw = std::max({w, int(m_viewport.w), m_scratch.width});
        const int sh = std::max({h, int(m_viewport.h), m_scratch.height});
        SDL_Texture* made = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh);
        m_scratch = made ? Texture{made, sw, sh} : Texture{};
    }
    return bool(m_scratch);
}

void Renderer::stretchThroughScratch(const Texture& t, const SDL_Rect& src, const SDL_FRect& dst) {
    const SDL_Rect part{0, 0, int(dst.w), int(dst.h)};
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(t.sdl, &r, &g, &b);
    SDL_GetTextureAlphaMod(t.sdl, &a);
    SDL_GetTextureBlendMode(t.sdl, &mode);
    SDL_SetTextureColorMod(t.sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.sdl, 255);
    SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(m_sdl, m_scratch.sdl);
    SDL_RenderCopy(m_sdl, t.sdl, &src, &part);
    SDL_SetRenderTarget(m_sdl, nullptr);
    SDL_SetTextureColorMod(m_scratch.sdl, r, g, b);
    SDL_SetTextureAlphaMod(m_scratch.sdl, a);
    SDL_SetTextureBlendMode(m_scratch.sdl, mode);
    const SDL_FRect to{dst.x, dst.y, float(part.w), float(part.h)};
    SDL_RenderCopyF(m_sdl, m_scratch.sdl, &part, &to);
}

void Renderer::fill(Rect dst, Color c) {
    if (dst.w <= 0 || dst.h <= 0 || c.a <= 0 || !dst.overlaps(m_viewport)) return;
    if (m_findingCover) {
        noteCover(dst, channel(c.a) == 255);
        return;
    }
    if (m_signing) {
        sign(m_signature, dst);
        sign(m_signature, c);
        m_signedArea += seenArea(dst);
        return;
    }
    const SDL_Color k = toSdl(c);
    SDL_SetRenderDrawColor(m_sdl, k.r, k.g, k.b, k.a);
    const bool blended = k.a < 255;
    SDL_SetRenderDrawBlendMode(m_sdl, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    count(DrawKind::Fill, nullptr, blended, seenArea(dst));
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

void Renderer::flush(const Texture& tex) {
    auto& b = *m_batch;
    SDL_Texture* t = tex.sdl;
    if (m_findingCover) {
        b.vertices.clear();
        b.indices.clear();
        return;
    }
    if (m_signing) {
        sign(m_signature, reinterpret_cast<uintptr_t>(t));
        for (const SDL_Vertex& v : b.vertices) sign(m_signature, v);
        for (int i : b.indices) sign(m_signature, i);
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3)
            m_signedArea += std::abs(twiceArea(b.vertices[size_t(b.indices[i])], b.vertices[size_t(b.indices[i + 1])],
                                               b.vertices[size_t(b.indices[i + 2])])) /
                            2;
        b.vertices.clear();
        b.indices.clear();
        return;
    }
    if (tex.onPage)
        for (SDL_Vertex& v : b.vertices)
            v.tex_coord = {(float(tex.x) + v.tex_coord.x * float(tex.width)) / float(tex.pageWidth),
                           (float(tex.y) + v.tex_coord.y * float(tex.height)) / float(tex.pageHeight)};
    if (!b.indices.empty()) {
        // Vertex colours fade: geometry always blends.
        if (t) {
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
        }
        float area = 0;
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3)
            area += std::abs(twiceArea(b.vertices[size_t(b.indices[i])], b.vertices[size_t(b.indices[i + 1])],
                                       b.vertices[size_t(b.indices[i + 2])]));
        count(DrawKind::Geometry, t, true, area / 2);
        SDL_RenderGeometry(m_sdl, t, b.vertices.data(), int(b.vertices.size()), b.indices.data(),
                           int(b.indices.size()));
    }
    b.vertices.clear();
    b.indices.clear();
}

void Renderer::syncViewport() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_sdl, &w, &h) == 0) m_viewport = {0, 0, float(w), float(h)};
    m_visible = m_viewport;
}

// The decoded pixels go as soon as the texture holds them, or every sprite
// of a scene would be in memory twice by the end of its first frame.
void Renderer::letGo(const SpriteImage& image) {
    SpriteLibrary::shared().letGo(image);
    // Only SDL's software renderer asks for temporary surfaces each frame; on
    // a GPU renderer what the decoding freed is kept for nobody.
    handBackKeptBlocks(m_software ? kHandBackFrom : 0);
    m_trimHeap = true;
}

void Renderer::trimHeap() {
    if (!m_trimHeap) return;
    m_trimHeap = false;
#ifdef __GLIBC__
    // The pixels were decoded on the art thread, in that thread's heap, which
    // keeps freed pages unless told to give them back. A frame later: the
    // present that showed them first does not wait for it.
    malloc_trim(0);
#endif
}

void Renderer::draw(Engine& e) {
    trimHeap();
    syncViewport();
    m_stats = {};
    m_stats.framesDrawn = e.drawStats().framesDrawn + 1;
    m_stats.worldPasses = e.drawStats().worldPasses;
    m_last = {};
    const Camera* cam = Camera::main();
    const Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(m_sdl, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    m_world->prepare(e, cam);
    const size_t items = m_world->items();
    const bool first = !m_drawnOnce;
    m_drawnOnce = true;
    // The UI element that hides the world and the elements before it, if
    // any; the UI's textures are made by the look.
    const int cover = m_ui->findCover(e);
    if (cover < 0 && !m_worldShown) {
        // The first frame that shows the world makes its textures before any
        // of it is queued: one made mid-frame (a page, a baked tint) makes
        // SDL send the draws queued so far, and llvmpipe wait until they are
        // drawn before it changes a page they read.
        m_worldShown = true;
        m_signing = true;
        m_world->drawItems(0, items);
        m_signing = false;
    }
    if (cover >= 0) {
        // The world is under the UI's cover: only the clear, to start the frame.
        m_held = kNoneHeld;
        SDL_RenderClear(m_sdl);
    } else if (beginScaledWorld()) {
        const size_t held = holdWorld(cam);
        if (held != m_held) {
            SDL_RenderClear(m_sdl);
            m_world->drawItems(0, held);
            ++m_stats.worldPasses;
        }
        m_held = held;
        endScaledWorld();
        // What moves over a still world: drawn straight on, at the output's size.
        m_visible = m_viewport;
        m_world->drawItems(held, items);
    } else {
        m_held = kNoneHeld;
        SDL_RenderClear(m_sdl);
        m_world->drawItems(0, items);
        ++m_stats.worldPasses;
    }
    m_visible = m_viewport;
    m_ui->draw(e, cover >= 0 ? size_t(cover) : 0);
    m_text->endFrame();
    // The start-up rasterized every label of the scene; what its first frame did not show goes.
    if (first) m_text->dropWaitingGlyphs();
    const double screen = double(m_viewport.w) * double(m_viewport.h);
    m_stats.screensBlended = screen > 0 ? m_last.blendedPixels / screen : 0;
    e.drawStats() = m_stats;
}

void Renderer::lookForCover(bool on) {
    m_findingCover = on;
    m_coverSeen = false;
}

// An opaque draw over the whole output replaces every pixel drawn before it.
void Renderer::noteCover(const Rect& dst, bool opaque) {
    if (opaque && dst.x <= m_viewport.x && dst.y <= m_viewport.y && dst.x + dst.w >= m_viewport.x + m_viewport.w &&
        dst.y + dst.h >= m_viewport.y + m_viewport.h)
        m_coverSeen = true;
}

// The world in output pixels, drawn into a smaller target through SDL's
// scale: the painters see the same screen, the GPU fills fewer pixels.
bool Renderer::beginScaledWorld() {
    if (m_software || !(m_worldScale > 0 && m_worldScale < 1) || m_viewport.w < 1 || m_viewport.h < 1) return false;
    const int w = std::max(1, int(std::ceil(m_viewport.w * m_worldScale)));
    const int h = std::max(1, int(std::ceil(m_viewport.h * m_worldScale)));
    if (!m_worldTarget || m_worldTarget.width != w || m_worldTarget.height != h) {
        if (m_worldTarget) SDL_DestroyTexture(m_worldTarget.sdl);
        SDL_Texture* made = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        m_worldTarget = made ? Texture{made, w, h, true} : Texture{};
        m_held = kNoneHeld;
        if (!made) return false;
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(m_sdl, m_worldTarget.sdl) != 0) {
        m_held = kNoneHeld;
        return false;
    }
    SDL_RenderSetScale(m_sdl, float(w) / m_viewport.w, float(h) / m_viewport.h);
    return true;
}

// The scaled world's target keeps its pixels between frames. Each frame the
// world's drawables are walked with their draws only fingerprinted (the CPU
// pays a fraction of what drawing costs the GPU). While the drawables the
// target holds draw what they drew into it, it is stretched again as it is,
// and the rest are drawn over it on the output. Otherwise it is drawn again:
// with the drawables that did not change since the last frame when those
// after them are small on screen (a character standing over a still level, a
// menu's level behind it), else with all of them (a scrolling view).
// Returns how many it is to hold: m_held (what it holds) to keep it.
size_t Renderer::holdWorld(const Camera* cam) {
    const size_t n = m_world->items();
    m_itemSignatures.swap(m_lastSignatures);
    m_itemSignatures.resize(n);
    m_itemAreas.resize(n);
    m_signing = true;
    for (size_t i = 0; i < n; ++i) {
        m_signature = 14695981039346656037ull;
        m_signedArea = 0;
        m_world->drawItems(i, i + 1);
        m_itemSignatures[i] = m_signature;
        m_itemAreas[i] = m_signedArea;
    }
    m_signing = false;
    m_visible = m_viewport;
    const uint32_t bg = packRgb(toSdl(cam ? cam->backgroundColor : Color{0, 0, 0, 1}));
    const bool sameClear = m_heldBackground == bg;
    m_heldBackground = bg;
    size_t same = 0;
    if (sameClear)
        while (same < n && same < m_lastSignatures.size() && m_itemSignatures[same] == m_lastSignatures[same]) ++same;
    if (m_held != kNoneHeld && m_held <= same) return m_held;
    double above = 0;
    for (size_t i = same; i < n; ++i) above += m_itemAreas[i];
    const size_t held = same > 0 && above <= kSmallOverWorld * double(m_viewport.w) * double(m_viewport.h) ? same : n;
    // Drawn again whatever it held: the count alone must not say it is kept.
    if (held == m_held) m_held = kNoneHeld;
    return held;
}

// Back to the output (its own scale of 1), and the world stretched over it:
// opaque. At a whole ratio nearest sampling makes each world pixel a square
// of output pixels in its colour, as a screen of the world's ratio shows it,
// for a quarter of filtering's texel reads.
void Renderer::endScaledWorld() {
    SDL_SetRenderTarget(m_sdl, nullptr);
    const float kx = m_viewport.w / float(m_worldTarget.width), ky = m_viewport.h / float(m_worldTarget.height);
    const bool whole = kx == ky && kx == std::round(kx);
    SDL_SetTextureScaleMode(m_worldTarget.sdl, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    count(DrawKind::Copy, m_worldTarget.sdl, false, m_viewport.w * m_viewport.h);
    SDL_RenderCopy(m_sdl, m_worldTarget.sdl, nullptr, nullptr);
}

}  // namespace bs
