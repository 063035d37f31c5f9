#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "render/FontLibrary.h"
#include "ui/Label.h"

namespace bs {
namespace {
int alignOf(TextAlign a) {
    switch (a) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

Texture render(SDL_Renderer* r, TTF_Font* f, const std::string& text, int align, int wrap) {
    if (!f) return {};
    TTF_SetFontWrappedAlign(f, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrap));
    if (!s) return {};
    const Texture t{SDL_CreateTextureFromSurface(r, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (!t) return {};
    SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.sdl, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

void TextCache::release(Text& t) {
    if (t.fill) SDL_DestroyTexture(t.fill.sdl);
    if (t.outline) SDL_DestroyTexture(t.outline.sdl);
    t = {};
}

const TextCache::Text* TextCache::get(SDL_Renderer* r, const Label& l, int pixelSize, int outlinePx, int wrapWidth) {
    if (l.text.empty() || pixelSize < 1) return nullptr;
    Slot& s = m_slots[&l];
    s.used = m_frame;
    const int align = alignOf(l.align);
    if (s.drawn.fill && s.text == l.text && s.pixelSize == pixelSize && s.outlinePx == outlinePx &&
        s.wrapWidth == wrapWidth && s.align == align && s.bold == l.bold)
        return &s.drawn;
    release(s.drawn);
    s.text = l.text;
    s.pixelSize = pixelSize;
    s.outlinePx = outlinePx;
    s.wrapWidth = wrapWidth;
    s.align = align;
    s.bold = l.bold;
    FontLibrary& fonts = FontLibrary::shared();
    s.drawn.fill = render(r, fonts.get(pixelSize, l.bold, 0), l.text, align, wrapWidth);
    if (!s.drawn.fill) return nullptr;
    if (outlinePx > 0) {
        s.drawn.outline = render(r, fonts.get(pixelSize, l.bold, outlinePx), l.text, align,
                                 wrapWidth > 0 ? wrapWidth + 2 * outlinePx : 0);
        s.drawn.outlinePx = outlinePx;
    }
    return &s.drawn;
}

int TextCache::fittingSize(const Label& l, int pixelSize, int outlinePx, int width) {
    if (l.text.empty() || pixelSize < 1) return pixelSize;
    Slot& s = m_slots[&l];
    s.used = m_frame;
    if (s.fitText == l.text && s.fitAsked == pixelSize && s.fitOutline == outlinePx && s.fitWidth == width &&
        s.fitBold == l.bold)
        return s.fitSize;
    s.fitText = l.text;
    s.fitAsked = pixelSize;
    s.fitOutline = outlinePx;
    s.fitWidth = width;
    s.fitBold = l.bold;
    FontLibrary& fonts = FontLibrary::shared();
    auto widthAt = [&](int px) {
        int w = 0, h = 0;
        TTF_Font* f = fonts.get(px, l.bold, 0);
        if (!f || TTF_SizeUTF8(f, l.text.c_str(), &w, &h) != 0) return 0;
        return w + 2 * outlinePx;
    };
    int px = pixelSize;
    const int full = widthAt(px);
    // One guess from the ratio, then down a pixel at a time (glyphs hint
    // differently at each size).
    if (full > width && full > 0) px = std::max(1, int(float(px) * float(width) / float(full)));
    while (px > 1 && widthAt(px) > width) --px;
    s.fitSize = px;
    return px;
}

void TextCache::endFrame() {
    ++m_frame;
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        if (m_frame - it->second.used > kKeepFrames) {
            release(it->second.drawn);
            it = m_slots.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::clear() {
    for (auto& [label, slot] : m_slots) release(slot.drawn);
    m_slots.clear();
}

}  // namespace bs
