#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace artgen {

void savePng(const Canvas& canvas, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = canvas.rgba8();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) throw std::runtime_error(file.string() + ": cannot create surface: " + SDL_GetError());
    const std::size_t row = static_cast<std::size_t>(canvas.width()) * 4;
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < canvas.height(); ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                    bytes.data() + static_cast<std::size_t>(y) * row, row);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error(file.string() + ": cannot write PNG: " + IMG_GetError());
    }
}

}  // namespace artgen
