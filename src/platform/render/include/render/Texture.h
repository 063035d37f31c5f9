#pragma once

struct SDL_Texture;

namespace bs {

// A texture with its size, known when it was made, so a copy never asks SDL.
// A sprite packed on an atlas page is the part of the page at (x, y) of
// width x height; copies of sprites on one page are one batch for SDL.
struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel's alpha is full: drawn without blending
    int opaqueRows = 0;   // rows at its bottom whose alpha is full (all of them when opaque)
    bool onPage = false;  // part of an atlas page
    int x = 0, y = 0;     // where it sits on its page
    int pageWidth = 0, pageHeight = 0;
    explicit operator bool() const { return sdl != nullptr; }
};

}  // namespace bs
