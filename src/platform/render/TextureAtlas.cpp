#include "render/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bs {

TextureAtlas::~TextureAtlas() {
    for (const Page& p : m_pages) SDL_DestroyTexture(p.texture);
}

// Fits in the current row, or in a new row below it.
bool TextureAtlas::room(const Page& p, int w, int h) const {
    if (p.cursorX + w <= m_pageSize && p.rowY + h <= m_pageSize) return true;
    return p.rowY + p.rowHeight + h <= m_pageSize;
}

Texture TextureAtlas::place(SDL_Surface* s, bool opaque) {
    if (!s || s->w > kLargest || s->h > kLargest || s->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
    const int w = s->w + 2, h = s->h + 2;
    if (m_pages.empty() || !room(m_pages.back(), w, h)) {
        SDL_Texture* t =
            SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m_pageSize, m_pageSize);
        if (!t) return {};
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        m_pages.push_back({t});
    }
    Page& p = m_pages.back();
    if (p.cursorX + w > m_pageSize) {
        p.rowY += p.rowHeight;
        p.rowHeight = 0;
        p.cursorX = 0;
    }
    const int x = p.cursorX, y = p.rowY;
    if (!upload(p.texture, s, x, y)) return {};
    p.cursorX += w;
    p.rowHeight = std::max(p.rowHeight, h);
    Texture t{p.texture, s->w, s->h, opaque};
    t.onPage = true;
    t.x = x + 1;
    t.y = y + 1;
    t.pageWidth = t.pageHeight = m_pageSize;
    return t;
}

// The sprite with its border: the first and last rows and columns repeated once outwards.
bool TextureAtlas::upload(SDL_Texture* page, SDL_Surface* s, int x, int y) {
    const int w = s->w + 2, h = s->h + 2;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int j = 0; j < h; ++j) {
        const int sy = std::clamp(j - 1, 0, s->h - 1);
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + ptrdiff_t(sy) * s->pitch);
        uint32_t* out = px.data() + size_t(j) * size_t(w);
        out[0] = row[0];
        std::memcpy(out + 1, row, size_t(s->w) * 4);
        out[w - 1] = row[s->w - 1];
    }
    const SDL_Rect at{x, y, w, h};
    return SDL_UpdateTexture(page, &at, px.data(), w * 4) == 0;
}

}  // namespace bs
