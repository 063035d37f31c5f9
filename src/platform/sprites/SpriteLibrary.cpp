#include "sprites/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "base/Printable.h"
#include "core/Engine.h"
#include "core/SafeName.h"

namespace bs {

SpriteLibrary& SpriteLibrary::shared() {
    static SpriteLibrary lib;
    return lib;
}

SpriteLibrary::~SpriteLibrary() {
    for (SpriteImage* s : m_byId)
        if (s->surface) SDL_FreeSurface(s->surface);
}

std::filesystem::path SpriteLibrary::folderOf(const Engine& e) { return e.config().assets / "sprites"; }

namespace {
std::string keyOf(const std::filesystem::path& folder, const std::string& name) {
    std::string key = folder.string();
    key += '\n';
    key += name;
    return key;
}
}  // namespace

const SpriteImage* SpriteLibrary::find(const std::filesystem::path& folder, const std::string& name) const {
    auto it = m_byKey.find(keyOf(folder, name));
    return it == m_byKey.end() ? nullptr : it->second.get();
}

const SpriteImage& SpriteLibrary::get(const std::filesystem::path& folder, const std::string& name) {
    std::string key = keyOf(folder, name);
    if (auto it = m_byKey.find(key); it != m_byKey.end()) return *it->second;

    auto img = std::make_unique<SpriteImage>();
    img->name = name;
    img->id = uint32_t(m_byId.size());
    const std::filesystem::path file = folder / (name + ".png");
    // Names come from scene data and preferences: never let one leave the folder.
    if (!isSafeName(name)) {
        std::fprintf(stderr, "blockstep: sprite '%s' is not a plain name; drawn as a placeholder\n",
                     printable(name).c_str());
    } else if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
        img->surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        if (img->surface) {
            img->width = img->surface->w;
            img->height = img->surface->h;
        }
    } else if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "blockstep: sprite '%s' not found in %s; drawn as a placeholder\n",
                     printable(name).c_str(), folder.string().c_str());
    } else {
        std::fprintf(stderr, "blockstep: %s: cannot be read as a PNG (%s); drawn as a placeholder\n",
                     file.string().c_str(), IMG_GetError());
    }
    SpriteImage& ref = *img;
    m_byId.push_back(img.get());
    m_byKey.emplace(std::move(key), std::move(img));
    return ref;
}

}  // namespace bs
