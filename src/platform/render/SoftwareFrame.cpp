#include "render/SoftwareFrame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "base/Errors.h"
#include "base/OutputFile.h"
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
    dropRenderer();
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = nullptr;
}

void SoftwareFrame::dropRenderer() {
    m_renderer.reset();
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    m_sdl = nullptr;
}

int SoftwareFrame::width() const { return m_surface->w; }
int SoftwareFrame::height() const { return m_surface->h; }

void SoftwareFrame::render(Engine& e) {
    if (!m_renderer || e.screenWidth() != m_surface->w || e.screenHeight() != m_surface->h)
        make(e.screenWidth(), e.screenHeight());
    m_renderer->draw(e);
    SDL_RenderPresent(m_sdl);
}

void SoftwareFrame::savePng(const std::filesystem::path& file) const {
    // Opaque RGB: a screenshot shows the screen, which has no see-through parts.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) throw DataError(file.string() + ": cannot convert the frame (" + SDL_GetError() + ")");
    // Encoded in memory, then written as any output file: never over what is not a file.
    std::string png;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        SDL_FreeSurface(rgb);
        throw DataError(file.string() + ": cannot be encoded (" + SDL_GetError() + ")");
    }
    out->hidden.unknown.data1 = &png;
    out->write = [](SDL_RWops* rw, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    const int rc = IMG_SavePNG_RW(rgb, out, 1);
    SDL_FreeSurface(rgb);
    if (rc != 0) throw DataError(file.string() + ": cannot be encoded (" + IMG_GetError() + ")");
    writeOutputFile(file, png);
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
    // Encoding needs only the pixels: the sprites' textures are not kept
    // alive beside the converted copy and the PNG.
    f.dropRenderer();
    f.savePng(file);
}

}  // namespace bs
