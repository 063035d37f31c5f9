#include "render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "render/FontLibrary.h"
#include "render/TextLayout.h"
#include "render/TextureAtlas.h"

namespace bs {
namespace {
// The rows and columns of s holding any alpha.
SDL_Rect inked(const SDL_Surface* s) {
    int left = s->w, top = s->h, right = -1, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The alpha of an image whose every pixel is white; false for any other.
bool keepAlpha(const SDL_Surface* s, GlyphAtlas::Glyph& g) {
    std::vector<uint8_t> alpha(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) return false;
            alpha[size_t(y) * size_t(s->w) + size_t(x)] = uint8_t(row[x] >> 24);
        }
    }
    g.waiting = std::move(alpha);
    g.waitingWidth = s->w;
    return true;
}
}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* r) : m_sdl(r) {
    if (r) m_pages = std::make_unique<TextureAtlas>(r, kPageSize);
}

GlyphAtlas::~GlyphAtlas() {
    for (SDL_Texture* t : m_own) SDL_DestroyTexture(t);
}

int GlyphAtlas::pages() const { return m_pages ? m_pages->pages() : 0; }

void GlyphAtlas::prepare(int pixelSize, bool bold, int outline, std::string_view text) {
    Face* f = face(pixelSize, bold, outline);
    if (!f) return;
    for (size_t i = 0; i < text.size();) glyph(*f, TextLayout::next(text, i), true);
}

void GlyphAtlas::attach(SDL_Renderer* r) {
    if (m_sdl || !r) return;
    m_sdl = r;
    m_pages = std::make_unique<TextureAtlas>(r, kPageSize);
}

void GlyphAtlas::closeFonts() {
    for (auto& [key, f] : m_faces)
        if (f->font) {
            FontLibrary::shared().close(f->font);
            f->font = nullptr;
            f->closed = true;
        }
}

void GlyphAtlas::dropWaiting() {
    auto drop = [](Glyph& g) {
        if (g.waiting.empty()) return;
        std::vector<uint8_t>().swap(g.waiting);
        g.imaged = false;
    };
    for (auto& [key, f] : m_faces) {
        for (Glyph& g : f->low) drop(g);
        for (auto& [cp, g] : f->high) drop(g);
    }
}

void GlyphAtlas::placeWaiting(Glyph& g) {
    const int w = g.waitingWidth, h = int(g.waiting.size()) / std::max(1, w);
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch);
            for (int x = 0; x < w; ++x)
                row[x] = uint32_t(g.waiting[size_t(y) * size_t(w) + size_t(x)]) << 24 | 0xFFFFFFu;
        }
        g.image = place(s);
        SDL_FreeSurface(s);
    }
    std::vector<uint8_t>().swap(g.waiting);
}

GlyphAtlas::Face* GlyphAtlas::face(int pixelSize, bool bold, int outline) {
    const long key = (long(pixelSize) << 9) | (long(outline) << 1) | (bold ? 1 : 0);
    if (auto it = m_faces.find(key); it != m_faces.end()) {
        Face& f = *it->second;
        if (f.closed) {
            f.closed = false;
            f.font = FontLibrary::shared().get(pixelSize, bold, outline);
        }
        return f.font ? &f : nullptr;
    }
    auto f = std::make_unique<Face>();
    f->pixelSize = pixelSize;
    f->bold = bold;
    f->font = FontLibrary::shared().get(pixelSize, bold, outline);
    if (f->font) {
        f->outline = TTF_GetFontOutline(f->font);
        f->height = TTF_FontHeight(f->font);
        f->lineSkip = TTF_FontLineSkip(f->font);
        f->ascent = TTF_FontAscent(f->font) - 2 * f->outline;  // SDL_ttf adds the outline to what it reports
        f->kerning = kernsStrings(*f);
    }
    Face* out = f->font ? f.get() : nullptr;
    m_faces.emplace(key, std::move(f));
    return out;
}

// Whether this SDL_ttf kerns when it draws a string (its HarfBuzz build
// here does not, its plain FreeType build in the browser does): text drawn
// glyph by glyph follows the same rule, so it lands where a whole string did.
bool GlyphAtlas::kernsStrings(Face& f) {
    int w = 0, h = 0;
    if (TTF_GetFontKerningSizeGlyphs32(f.font, 'A', 'V') == 0 || TTF_SizeUTF8(f.font, "AV", &w, &h) != 0) return false;
    const Glyph& a = glyph(f, 'A', false);
    const Glyph& v = glyph(f, 'V', false);
    const int right = std::max(a.advance + v.left + v.width, a.advance + v.advance);
    return w != right - std::min(0, a.left) + 2 * f.outline;
}

int GlyphAtlas::kerning(const Face& f, uint32_t previous, uint32_t codepoint) {
    return f.kerning ? TTF_GetFontKerningSizeGlyphs32(f.font, previous, codepoint) : 0;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(Face& f, uint32_t codepoint, bool image) {
    Glyph& g = codepoint < f.low.size() ? f.low[codepoint] : f.high[codepoint];
    if (!g.measured) measure(f, codepoint, g);
    if (image && !g.imaged) {
        if (pages() >= kMaxPages) {
            dropImages();  // g with them
            return glyph(f, codepoint, image);
        }
        makeImage(f, codepoint, g);
    }
    if (image && !g.waiting.empty() && m_sdl) placeWaiting(g);
    return g;
}

// SDL_ttf reports the box with the outline's growth added on the right and top.
void GlyphAtlas::measure(Face& f, uint32_t codepoint, Glyph& g) {
    g.measured = true;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f.font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return;
    g.left = minx;
    g.width = maxx - 2 * f.outline - minx;
    g.top = maxy - 2 * f.outline;
    g.rows = g.top - miny;
    g.advance = advance;
}

// SDL_ttf draws the glyph alone as a string: its pen sits at the start it
// gives such a string (past a box reaching left of the pen, past the outline).
void GlyphAtlas::makeImage(Face& f, uint32_t codepoint, Glyph& g) {
    g.imaged = true;
    ++m_imagesMade;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!s) return;
    const SDL_Rect ink = inked(s);
    if (ink.w > 0) {
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (part) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect from = ink;
            SDL_BlitSurface(s, &from, part, nullptr);
            if (m_sdl)
                g.image = place(part);
            else if (!keepAlpha(part, g))
                g.imaged = false;  // made when drawn
            SDL_FreeSurface(part);
        }
        const int startX = std::max(0, -g.left) + f.outline;
        const int startY = std::max(0, g.top - f.ascent) + f.outline;
        g.dx = ink.x - startX;
        g.dy = ink.y - startY;
    }
    SDL_FreeSurface(s);
}

Texture GlyphAtlas::place(SDL_Surface* s) {
    Texture t = m_pages->place(s, false);
    if (t) return t;
    SDL_Texture* made = SDL_CreateTextureFromSurface(m_sdl, s);
    if (!made) return {};
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    m_own.push_back(made);
    return {made, s->w, s->h};
}

void GlyphAtlas::dropImages() {
    if (m_sdl) m_pages = std::make_unique<TextureAtlas>(m_sdl, kPageSize);
    for (SDL_Texture* t : m_own) SDL_DestroyTexture(t);
    m_own.clear();
    for (auto& [key, f] : m_faces) {
        for (Glyph& g : f->low) g = {};
        f->high.clear();
    }
    ++m_generation;
}

}  // namespace bs
