#pragma once
#include <vector>

#include "render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace bs {

// Pages that small sprites are packed onto as they are first drawn, so
// consecutive copies of different sprites share one texture and SDL sends
// them as one batch. Rows are filled left to right (a shelf packer); each
// sprite keeps a one-pixel border copied from its own edges, so filtering at
// the edge of a copy never reads its neighbour on the page.
class TextureAtlas {
public:
    explicit TextureAtlas(SDL_Renderer* r, int pageSize = kPageSize) : m_sdl(r), m_pageSize(pageSize) {}
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // The surface (ARGB8888) placed on a page; empty when it is larger than
    // kLargest either way or no page can be made: the caller gives it a
    // texture of its own.
    Texture place(SDL_Surface* s, bool opaque);
    int pages() const { return int(m_pages.size()); }

    static constexpr int kPageSize = 1024;
    static constexpr int kLargest = 256;

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int rowY = 0, rowHeight = 0, cursorX = 0;
    };
    bool room(const Page& p, int w, int h) const;
    bool upload(SDL_Texture* page, SDL_Surface* s, int x, int y);
    SDL_Renderer* m_sdl;
    int m_pageSize;
    std::vector<Page> m_pages;
};

}  // namespace bs
