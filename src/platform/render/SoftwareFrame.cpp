#include "render/SoftwareFrame.h"

#include <SDL.h>
#include <SDL_image.h>

#include "base/Errors.h"
#include "core/Engine.h"
#include "render/Renderer.h"

namespace bs {

SoftwareFrame::SoftwareFrame(int width, int height) { make(width, height); }

SoftwareFrame::~SoftwareFrame() { drop(); }

void SoftwareFrame::make(int width, int height) {
    drop();
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) throw DataError(std::string("cannot make a frame in memory (") + SDL_GetError() + ")");
    m_sdl = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_sdl) {
        drop();
        throw DataError(std::string("cannot start the software renderer (") + SDL_GetError() + ")");
    }
    m_renderer = std::make_unique<Renderer>(m_sdl);
}

void SoftwareFrame::drop() {
    m_renderer.reset();
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_surface) SDL_FreeSurface(m_surface);
    m_sdl = nullptr;
    m_surface = nullptr;
}

int SoftwareFrame::width() const { return m_surface->w; }
int SoftwareFrame::height() const { return m_surface->h; }

void SoftwareFrame::render(Engine& e) {
    if (e.screenWidth() != m_surface->w || e.screenHeight() != m_surface->h) make(e.screenWidth(), e.screenHeight());
    m_renderer->draw(e);
    SDL_RenderPresent(m_sdl);
}

void SoftwareFrame::savePng(const std::filesystem::path& file) const {
    // Opaque RGB: a screenshot shows the screen, which has no see-through parts.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) throw DataError(file.string() + ": cannot convert the frame (" + SDL_GetError() + ")");
    // Written beside the target and renamed, so a failed write leaves any older file whole.
    const std::filesystem::path tmp = file.string() + ".tmp";
    const int rc = IMG_SavePNG(rgb, tmp.string().c_str());
    SDL_FreeSurface(rgb);
    std::error_code ec;
    if (rc != 0) {
        std::filesystem::remove(tmp, ec);
        throw DataError(file.string() + ": cannot be written (" + IMG_GetError() + ")");
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        const std::string why = ec.message();
        std::filesystem::remove(tmp, ec);
        throw DataError(file.string() + ": cannot be written (" + why + ")");
    }
}

Picture SoftwareFrame::picture() const {
    Picture p;
    p.width = m_surface->w;
    p.height = m_surface->h;
    p.rgba.resize(size_t(p.width) * size_t(p.height) * 4);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_surface->pixels) +
                                                            size_t(y) * size_t(m_surface->pitch));
        for (int x = 0; x < p.width; ++x) {
            const uint32_t v = row[x];
            uint8_t* o = p.rgba.data() + (size_t(y) * size_t(p.width) + size_t(x)) * 4;
            o[0] = uint8_t(v >> 16);
            o[1] = uint8_t(v >> 8);
            o[2] = uint8_t(v);
            o[3] = uint8_t(v >> 24);
        }
    }
    return p;
}

void SoftwareFrame::screenshot(Engine& e, const std::filesystem::path& file) {
    SoftwareFrame f(e.screenWidth(), e.screenHeight());
    f.render(e);
    f.savePng(file);
}

}  // namespace bs
