#pragma once
#include <vector>

#include "render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace bs {

// Pages that small sprites are packed onto as they are first drawn, so
// consecutive copies of different sprites share one texture and SDL sends
// them as one batch. A page is cut into shelves, rows of one height filled
// left to right; a sprite goes on the shelf that wastes the least height, on
// any page, so a level's sprites, drawn in no order of size, fill one page
// instead of two. Each sprite keeps a one-pixel border copied from its own
// edges, so filtering at the edge of a copy never reads its neighbour.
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
    struct Shelf {
        int y = 0, height = 0, cursorX = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int usedHeight = 0;  // rows taken by its shelves, from the top
    };
    struct Spot {
        int page = -1, shelf = -1;
    };
    // Where a sprite of w x h (border included) goes; page -1: on a new page.
    Spot find(int w, int h);
    bool addPage();
    bool upload(SDL_Texture* page, SDL_Surface* s, int x, int y);
    SDL_Renderer* m_sdl;
    int m_pageSize;
    std::vector<Page> m_pages;
};

}  // namespace bs
