#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "render/TextLayout.h"

struct SDL_Renderer;

namespace bs {

class Label;

// Each label's text laid out as glyph copies from the glyph atlas, white
// (the label's colour tints it when drawn), kept while the label's text and
// size stay the same. A changed text is laid out again from glyphs already
// on the pages: no text is rendered and nothing is uploaded. Layouts not
// drawn for a while are dropped.
class TextCache {
public:
    struct Text {
        TextBlock fill;
        TextBlock outline;  // drawn behind, offset by -outlinePx
        int outlinePx = 0;
    };
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when there is no text or no font. wrapWidth in pixels, 0: only at
    // line breaks.
    const Text* get(SDL_Renderer* r, const Label& l, int pixelSize, int outlinePx, int wrapWidth);
    // The largest pixel size up to pixelSize at which the label's text, on
    // one line with its outline, is at most width pixels wide.
    int fittingSize(SDL_Renderer* r, const Label& l, int pixelSize, int outlinePx, int width);
    // Glyphs rasterized ahead (GlyphAtlas made without a renderer) become
    // this cache's, on pages of r, when it has none yet.
    void adopt(SDL_Renderer* r, std::unique_ptr<GlyphAtlas> glyphs);
    void endFrame();
    // Glyphs rasterized ahead that no draw took, freed (GlyphAtlas::dropWaiting).
    void dropWaitingGlyphs();
    void clear();
    size_t size() const { return m_slots.size(); }
    // Null before the first text.
    const GlyphAtlas* glyphs() const { return m_glyphs.get(); }

    static constexpr uint64_t kKeepFrames = 120;

private:
    struct Slot {
        std::string text;
        int pixelSize = 0, outlinePx = 0, wrapWidth = 0;
        TextAlign align{};
        bool bold = false, drawable = false;
        uint64_t generation = 0;  // of the glyph pages the layout points into
        Text drawn;
        std::string fitText;  // what fitSize was measured for
        int fitAsked = 0, fitOutline = 0, fitWidth = 0, fitSize = 0;
        bool fitBold = false;
        uint64_t used = 0;
    };
    GlyphAtlas& glyphs(SDL_Renderer* r);
    bool layOut(SDL_Renderer* r, const Label& l, Slot& s);
    std::unique_ptr<GlyphAtlas> m_glyphs;
    TextLayout m_layout;
    std::unordered_map<const Label*, Slot> m_slots;
    uint64_t m_frame = 0;
};

}  // namespace bs
