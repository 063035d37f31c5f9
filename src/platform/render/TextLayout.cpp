#include "render/TextLayout.h"

#include <algorithm>

#include "ui/Label.h"

namespace bs {
namespace {
constexpr uint32_t kUnknown = 0xFFFD;
bool byteOrderMark(uint32_t c) { return c == 0xFEFF || c == 0xFFFE; }
bool delimiter(uint32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

uint32_t TextLayout::next(std::string_view text, size_t& i) {
    const auto b = static_cast<unsigned char>(text[i++]);
    if (b < 0x80) return b;
    int more = 0;
    uint32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        more = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        more = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        more = 3;
        c = b & 0x07;
    } else {
        return kUnknown;
    }
    for (; more > 0; --more) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kUnknown;
        c = c << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return kUnknown;
    return c;
}

namespace {
// The pen over one line as SDL_ttf moves it: kerning before each glyph, then
// its advance. visit(x, glyph) sees the pen before the advance; false stops.
template <class Visit>
void walkPen(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text, bool withImages, int x, Visit&& visit) {
    uint32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        const uint32_t c = TextLayout::next(text, i);
        if (byteOrderMark(c)) continue;
        if (previous) x += GlyphAtlas::kerning(face, previous, c);
        previous = c;
        const GlyphAtlas::Glyph& g = atlas.glyph(face, c, withImages);
        if (!visit(x, g)) return;
        x += g.advance;
    }
}
}  // namespace

// The box SDL_ttf gives one line: from the leftmost ink (or the pen's start)
// to the rightmost ink (or the pen's end), the font's height or more, and
// the outline around it; start is where the pen begins inside it.
TextLayout::Box TextLayout::measure(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text) {
    int end = 0, minX = 0, maxX = 0, minY = 0, maxY = face.height;
    walkPen(atlas, face, text, false, 0, [&](int x, const GlyphAtlas::Glyph& g) {
        minX = std::min(minX, x + g.left);
        maxX = std::max(maxX, x + g.left + g.width);
        minY = std::min(minY, face.ascent - g.top);
        maxY = std::max(maxY, face.ascent - g.top + g.rows);
        end = x + g.advance;
        return true;
    });
    maxX = std::max(maxX, end);
    Box b;
    b.width = maxX - minX;
    if (b.width) b.width += 2 * face.outline;
    b.height = maxY - minY + 2 * face.outline;
    b.startX = -minX + face.outline;
    b.startY = -minY + face.outline;
    return b;
}

int TextLayout::width(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text) {
    return measure(atlas, face, text).width;
}

// How many code points from the start fit in wrap pixels, as TTF_MeasureUTF8 counts.
int TextLayout::fitting(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text, int wrap) {
    int minX = 0, maxX = 0, count = 0;
    walkPen(atlas, face, text, false, 0, [&](int x, const GlyphAtlas::Glyph& g) {
        minX = std::min(minX, x + g.left);
        maxX = std::max(maxX, x + g.left + g.width);
        const int w = std::max(maxX, x + g.advance) - minX + 2 * face.outline;
        if (w <= wrap) ++count;
        return w < wrap;
    });
    return count;
}

// Without a wrap width only line breaks end lines. With one, a line ends at
// a line break, or after the last space before the text outgrows the width,
// or (a word longer than the width) where it outgrows it; the space stays on
// the line it ends.
void TextLayout::breakLines(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text, int wrap) {
    m_lines.clear();
    size_t at = 0;
    do {
        const int most = wrap > 0 ? std::max(1, fitting(atlas, face, text.substr(at), wrap)) : 0;
        m_lines.push_back(cut(text, at, wrap, most));
    } while (at < text.size());
}

// The line from at, of at most `most` code points (0: no limit); at moves
// to the next line's start.
TextLayout::Line TextLayout::cut(std::string_view text, size_t& at, int wrap, int most) {
    const size_t begin = at;
    size_t afterSpace = 0;
    bool hadSpace = false;
    int count = 0;
    while (at < text.size()) {
        const size_t here = at;
        const uint32_t c = next(text, at);
        if (byteOrderMark(c)) continue;
        ++count;
        if (wrap > 0 ? delimiter(c) : c == '\n') {
            if (c == '\n' || c == '\r') return {begin, here};  // the break is on neither line
            hadSpace = true;
            afterSpace = at;
        }
        if (count == most) break;
    }
    if (hadSpace && at < text.size()) at = afterSpace;
    return {begin, at};
}

void TextLayout::place(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view line, int x, int y, TextBlock& out) {
    walkPen(atlas, face, line, true, x, [&](int pen, const GlyphAtlas::Glyph& g) {
        if (g.image) out.quads.push_back({g.image, pen + g.dx, y + g.dy});
        return true;
    });
}

bool TextLayout::build(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::string_view text, int wrap, TextAlign align,
                       TextBlock& out) {
    out.quads.clear();
    out.width = out.height = 0;
    const Box whole = measure(atlas, face, text);
    if (text.empty() || whole.width == 0) return false;
    breakLines(atlas, face, text, wrap);
    const int lines = int(m_lines.size());
    int width = whole.width;
    if (wrap == 0 && lines > 1) {
        width = 1;
        for (const Line& l : m_lines)
            width = std::max(width, measure(atlas, face, text.substr(l.begin, l.end - l.begin)).width);
    } else if (wrap > 0) {
        width = lines <= 1 && align == TextAlign::Left ? std::min(wrap, whole.width) : wrap;
    }
    out.width = width;
    out.height = std::max(whole.height, face.lineSkip) + face.lineSkip * (lines - 1);
    for (int i = 0; i < lines; ++i) {
        const std::string_view line =
            text.substr(m_lines[size_t(i)].begin, m_lines[size_t(i)].end - m_lines[size_t(i)].begin);
        const Box box = measure(atlas, face, line);
        int offset = 0;
        if (align == TextAlign::Right)
            offset = width - box.width;
        else if (align == TextAlign::Center)
            offset = width / 2 - box.width / 2;
        place(atlas, face, line, std::max(0, offset) + box.startX, box.startY + i * face.lineSkip, out);
    }
    return true;
}

}  // namespace bs
