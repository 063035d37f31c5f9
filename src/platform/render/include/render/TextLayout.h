#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "render/GlyphAtlas.h"

namespace bs {

enum class TextAlign;

// A label's text as glyph copies, placed where SDL_ttf's wrapped rendering
// of the whole string puts each glyph, in a box of the size that rendering
// had (alignment inside the label's rectangle goes by that size).
struct TextBlock {
    struct Quad {
        Texture image;
        int x = 0, y = 0;  // from the box's top left
    };
    std::vector<Quad> quads;
    int width = 0, height = 0;
};

// Lines broken and glyphs placed by SDL_ttf's rules (hinted whole-pixel
// advances, its kerning where it kerns, a line cut at the last space before
// the wrap width, else inside the word). Keeps its line list between calls:
// laying out a changed text allocates nothing once the lists are long enough.
class TextLayout {
public:
    // False when the text has no width (nothing to draw).
    bool build(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text, int wrap, TextAlign align,
               TextBlock& out);
    // The width of the text on one line, as TTF_SizeUTF8 gives it.
    static int width(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text);

    // The next code point of UTF-8 text from i (moved past it); malformed
    // bytes read as U+FFFD.
    static uint32_t next(std::string_view text, size_t& i);

private:
    struct Line {
        size_t begin, end;
    };
    struct Box {
        int width = 0, height = 0, startX = 0, startY = 0;
    };
    static Box measure(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text);
    static int fitting(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text, int wrap);
    static Line cut(std::string_view text, size_t& at, int wrap, int most);
    void breakLines(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text, int wrap);
    static void place(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view line, int x, int y, TextBlock& out);
    std::vector<Line> m_lines;
};

}  // namespace bs
