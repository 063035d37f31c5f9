#include "render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace bs {

std::optional<Picture> Picture::load(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Picture p;
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(size_t(s->w) * size_t(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        SDL_memcpy(p.rgba.data() + size_t(y) * size_t(s->w) * 4,
                   static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), size_t(s->w) * 4);
    SDL_FreeSurface(s);
    return p;
}

}  // namespace bs
