#include "render/TextCache.h"

#include <algorithm>

#include "ui/Label.h"

namespace bs {

TextCache::~TextCache() = default;

GlyphAtlas& TextCache::glyphs(SDL_Renderer* r) {
    if (!m_glyphs) m_glyphs = std::make_unique<GlyphAtlas>(r);
    return *m_glyphs;
}

// The fill, then the outline in its own face, which SDL_ttf drew wider by
// the outline on each side.
bool TextCache::layOut(SDL_Renderer* r, const Label& l, Slot& s) {
    GlyphAtlas& atlas = glyphs(r);
    GlyphAtlas::Face* fill = atlas.face(s.pixelSize, l.bold, 0);
    if (!fill || !m_layout.build(atlas, *fill, l.text, s.wrapWidth, l.align, s.drawn.fill)) return false;
    s.drawn.outline.quads.clear();
    s.drawn.outline.width = s.drawn.outline.height = 0;
    s.drawn.outlinePx = 0;
    if (s.outlinePx > 0) {
        if (GlyphAtlas::Face* outline = atlas.face(s.pixelSize, l.bold, s.outlinePx)) {
            m_layout.build(atlas, *outline, l.text, s.wrapWidth > 0 ? s.wrapWidth + 2 * s.outlinePx : 0, l.align,
                           s.drawn.outline);
            s.drawn.outlinePx = s.outlinePx;
        }
    }
    return true;
}

const TextCache::Text* TextCache::get(SDL_Renderer* r, const Label& l, int pixelSize, int outlinePx, int wrapWidth) {
    if (l.text.empty() || pixelSize < 1) return nullptr;
    Slot& s = m_slots[&l];
    s.used = m_frame;
    const uint64_t generation = glyphs(r).generation();
    if (s.generation == generation && s.text == l.text && s.pixelSize == pixelSize && s.outlinePx == outlinePx &&
        s.wrapWidth == wrapWidth && s.align == l.align && s.bold == l.bold)
        return s.drawable ? &s.drawn : nullptr;
    s.text = l.text;
    s.pixelSize = pixelSize;
    s.outlinePx = outlinePx;
    s.wrapWidth = wrapWidth;
    s.align = l.align;
    s.bold = l.bold;
    s.drawable = layOut(r, l, s);
    // Pages dropped while this layout was made leave it pointing at dead textures.
    if (glyphs(r).generation() != generation) s.drawable = layOut(r, l, s);
    s.generation = glyphs(r).generation();
    return s.drawable ? &s.drawn : nullptr;
}

int TextCache::fittingSize(SDL_Renderer* r, const Label& l, int pixelSize, int outlinePx, int width) {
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
    GlyphAtlas& atlas = glyphs(r);
    auto widthAt = [&](int px) {
        GlyphAtlas::Face* f = atlas.face(px, l.bold, 0);
        return f ? TextLayout::width(atlas, *f, l.text) + 2 * outlinePx : 0;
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

void TextCache::adopt(SDL_Renderer* r, std::unique_ptr<GlyphAtlas> glyphs) {
    if (m_glyphs || !glyphs) return;
    glyphs->attach(r);
    m_glyphs = std::move(glyphs);
}

void TextCache::dropWaitingGlyphs() {
    if (m_glyphs) m_glyphs->dropWaiting();
}

void TextCache::endFrame() {
    ++m_frame;
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        if (m_frame - it->second.used > kKeepFrames)
            it = m_slots.erase(it);
        else
            ++it;
    }
}

void TextCache::clear() { m_slots.clear(); }

}  // namespace bs
