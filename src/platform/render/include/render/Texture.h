#pragma once

struct SDL_Texture;

namespace bs {

// A texture with its size, known when it was made, so a copy never asks SDL.
struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel's alpha is full: drawn without blending
    explicit operator bool() const { return sdl != nullptr; }
};

}  // namespace bs
