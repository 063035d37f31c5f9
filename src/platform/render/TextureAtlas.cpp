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

// The shelf that fits with the least height to spare; a new shelf where a
// fitting one would waste more than half the sprite's height and a page has
// the rows for it; failing both, a shelf however wasteful, then a new page.
TextureAtlas::Spot TextureAtlas::find(int w, int h) {
    Spot best;
    int bestWaste = 0;
    for (int pi = 0; pi < int(m_pages.size()); ++pi) {
        const std::vector<Shelf>& shelves = m_pages[size_t(pi)].shelves;
        for (int si = 0; si < int(shelves.size()); ++si) {
            const Shelf& s = shelves[size_t(si)];
            if (s.height < h || s.cursorX + w > m_pageSize) continue;
            const int waste = s.height - h;
            if (best.page < 0 || waste < bestWaste) {
                best = {pi, si};
                bestWaste = waste;
            }
        }
    }
    if (best.page >= 0 && bestWaste <= h / 2) return best;
    for (int pi = 0; pi < int(m_pages.size()); ++pi) {
        Page& p = m_pages[size_t(pi)];
        if (p.usedHeight + h > m_pageSize) continue;
        p.shelves.push_back({p.usedHeight, h, 0});
        p.usedHeight += h;
        return {pi, int(p.shelves.size()) - 1};
    }
    return best;
}

bool TextureAtlas::addPage() {
    SDL_Texture* t =
        SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m_pageSize, m_pageSize);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    m_pages.push_back({t, {}, 0});
    return true;
}

Texture TextureAtlas::place(SDL_Surface* s, bool opaque) {
    if (!s || s->w > kLargest || s->h > kLargest || s->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
    const int w = s->w + 2, h = s->h + 2;
    Spot at = find(w, h);
    if (at.page < 0) {
        if (!addPage()) return {};
        Page& fresh = m_pages.back();
        fresh.shelves.push_back({0, h, 0});
        fresh.usedHeight = h;
        at = {int(m_pages.size()) - 1, 0};
    }
    Page& p = m_pages[size_t(at.page)];
    Shelf& shelf = p.shelves[size_t(at.shelf)];
    const int x = shelf.cursorX, y = shelf.y;
    if (!upload(p.texture, s, x, y)) return {};
    shelf.cursorX += w;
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
