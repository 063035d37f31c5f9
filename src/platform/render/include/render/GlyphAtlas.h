#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace bs {

class TextureAtlas;

// Glyphs rendered once per face (font, pixel size, weight, outline) with
// SDL_ttf, in white, and packed on pages of their own: a label is a run of
// copies from one texture, tinted as it is drawn. Metrics are read on a
// glyph's first use; its image is made on its first draw. An atlas made
// without a renderer only rasterizes (CPU work, any one thread): the images
// wait as surfaces until attach() puts them on pages.
class GlyphAtlas {
public:
    struct Glyph {
        bool measured = false, imaged = false;
        // SDL_ttf's box of the glyph from the pen (x right, y down from the
        // baseline's top), without the outline's growth.
        int left = 0, width = 0, top = 0, rows = 0;
        int advance = 0;
        // The image, trimmed to its inked pixels, at (dx, dy) from the pen at
        // the line's top; empty for blank glyphs.
        Texture image;
        int dx = 0, dy = 0;
        // The image before there is a renderer: its alpha, a byte a pixel
        // (it is white), waitingWidth wide.
        std::vector<uint8_t> waiting;
        int waitingWidth = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int outline = 0, height = 0, lineSkip = 0, ascent = 0;
        bool kerning = false;  // whether SDL_ttf kerns strings in this face
        int pixelSize = 0;
        bool bold = false;
        bool closed = false;  // closeFonts() closed its font
        std::array<Glyph, 256> low;
        std::unordered_map<uint32_t, Glyph> high;
    };

    // r may be null: see attach().
    explicit GlyphAtlas(SDL_Renderer* r);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null when there is no font.
    Face* face(int pixelSize, bool bold, int outline);
    // The glyph's metrics; with image, its image too (on a page, once there
    // is a renderer).
    const Glyph& glyph(Face& f, uint32_t codepoint, bool image);
    static int kerning(const Face& f, uint32_t previous, uint32_t codepoint);
    // Every glyph of text rasterized in that face, ahead of its first draw.
    void prepare(int pixelSize, bool bold, int outline, std::string_view text);
    // Draws with r from now on; an image rasterized before goes onto a page
    // on its first draw.
    void attach(SDL_Renderer* r);
    // Every face's font closed, its metrics and images kept: an open face
    // holds its font's tables (about half a megabyte), and the start scene's
    // labels open many that its first frames never draw. face() opens one
    // again when it is asked for.
    void closeFonts();
    // The images rasterized ahead that no draw has taken, freed (a scene's
    // labels that its first frame does not show); made again if drawn.
    void dropWaiting();

    // Small pages: a screen's glyphs take one or two (1 MB each), where a
    // sprite page would hold 4 MB mostly empty.
    static constexpr int kPageSize = 512;
    // Every image made so far is dropped when the pages reach this many:
    // sizes that keep changing (a resized window) do not fill memory.
    static constexpr int kMaxPages = 8;
    // Changes when images were dropped: layouts made before hold dead textures.
    uint64_t generation() const { return m_generation; }
    int pages() const;
    // Glyph images rendered so far, in all faces.
    long imagesMade() const { return m_imagesMade; }

private:
    bool kernsStrings(Face& f);
    void measure(Face& f, uint32_t codepoint, Glyph& g);
    void makeImage(Face& f, uint32_t codepoint, Glyph& g);
    Texture place(SDL_Surface* s);
    void dropImages();
    void placeWaiting(Glyph& g);
    SDL_Renderer* m_sdl;
    std::unique_ptr<TextureAtlas> m_pages;
    std::vector<SDL_Texture*> m_own;  // glyphs too large for a page
    std::map<long, std::unique_ptr<Face>> m_faces;
    uint64_t m_generation = 0;
    long m_imagesMade = 0;
};

}  // namespace bs
