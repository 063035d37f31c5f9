#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "render/Picture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace bs {

class Engine;
class Renderer;

// A frame drawn by SDL's software renderer into memory: the one path for
// screenshots, so the same scene gives the same pixels on every run, with a
// window or without.
class SoftwareFrame {
public:
    // Throws DataError when SDL cannot make the surface.
    SoftwareFrame(int width, int height);
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    // Draws the engine's current frame (resizing to its screen size first).
    void render(Engine& e);
    // Saves the last frame as an opaque PNG; throws DataError naming the file.
    void savePng(const std::filesystem::path& file) const;
    Picture picture() const;
    int width() const;
    int height() const;

    // The engine's frame as a PNG, in one call.
    static void screenshot(Engine& e, const std::filesystem::path& file);

private:
    void make(int width, int height);
    void drop();
    // Textures, pages and the scratch target go; the drawn surface stays.
    void dropRenderer();
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace bs
