#include "sprites/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Printable.h"
#include "core/Engine.h"
#include "core/SafeName.h"

namespace bs {

SpriteLibrary& SpriteLibrary::shared() {
    static SpriteLibrary lib;
    return lib;
}

std::filesystem::path SpriteLibrary::folderOf(const Engine& e) { return e.config().assets / "sprites"; }

namespace {
std::string keyOf(const std::filesystem::path& folder, const std::string& name) {
    std::string key = folder.string();
    key += '\n';
    key += name;
    return key;
}

// Why a sprite file is not decoded, from its PNG header alone, or "". A
// small file can claim a huge image (20000 x 20000 px in 1.5 MB decodes to
// 3 GB): the pixel count is checked before any memory is taken for it.
std::string refusal(const std::filesystem::path& file) {
    unsigned char h[24] = {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return {};  // IMG says why
    const size_t got = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (got < sizeof h || std::memcmp(h, kSignature, sizeof kSignature) != 0) return "is not a PNG file";
    auto be32 = [&](int at) {
        return uint32_t(h[at]) << 24 | uint32_t(h[at + 1]) << 16 | uint32_t(h[at + 2]) << 8 | h[at + 3];
    };
    const uint64_t w = be32(16), hgt = be32(20);
    if (w * hgt > SpriteLibrary::kMaxPixels)
        return "is " + std::to_string(w) + " x " + std::to_string(hgt) + " px, more than the " +
               std::to_string(SpriteLibrary::kMaxPixels) + " pixels a sprite may have";
    return {};
}

// The pixels live in a block of the C heap, not SDL's: SDL keeps the blocks
// it frees for reuse, and letting a sprite go must give its memory back.
SDL_Surface* decode(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!raw) return nullptr;
    // A palette or a colour key: SDL's own conversion turns the key into alpha.
    if (SDL_ISPIXELFORMAT_INDEXED(raw->format->format) || SDL_HasColorKey(raw)) {
        SDL_Surface* plain = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        raw = plain;
        if (!raw) return nullptr;
    }
    const int w = raw->w, h = raw->h;
    void* px = std::malloc(size_t(w) * size_t(h) * 4);
    SDL_Surface* s = nullptr;
    if (px &&
        SDL_ConvertPixels(w, h, raw->format->format, raw->pixels, raw->pitch, SDL_PIXELFORMAT_ARGB8888, px, w * 4) == 0)
        s = SDL_CreateRGBSurfaceWithFormatFrom(px, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_FreeSurface(raw);
    if (!s) std::free(px);
    return s;
}

void release(SDL_Surface* s) {
    void* px = s->pixels;
    SDL_FreeSurface(s);  // a surface made from pixels leaves them to their owner
    std::free(px);
}
}  // namespace

SpriteLibrary::~SpriteLibrary() {
    for (SpriteImage* s : m_byId)
        if (s->surface) release(s->surface);
}

SDL_Surface* SpriteLibrary::pixels(const SpriteImage& image) {
    if (image.missing() || image.id >= m_byId.size()) return nullptr;
    SpriteImage& own = *m_byId[image.id];
    if (!own.surface) {
        // Read again only what the first read would have taken.
        SDL_Surface* again = refusal(m_files[own.id]).empty() ? decode(m_files[own.id]) : nullptr;
        // The same size as first read, or the renderers' sums would be wrong.
        if (again && (again->w != own.width || again->h != own.height)) {
            release(again);
            again = nullptr;
        }
        if (!again) {
            // Missing from now on: one warning, not a decode and a line every frame.
            std::fprintf(stderr, "blockstep: %s: cannot be read again; drawn as a placeholder\n",
                         printable(m_files[own.id].string()).c_str());
            own.found = false;
        }
        own.surface = again;
    }
    return own.surface;
}

void SpriteLibrary::letGo(const SpriteImage& image) {
    if (image.id >= m_byId.size()) return;
    SpriteImage& own = *m_byId[image.id];
    if (own.surface) release(own.surface);
    own.surface = nullptr;
}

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
    } else if (const std::string why = std::filesystem::exists(file) ? refusal(file) : std::string(); !why.empty()) {
        std::fprintf(stderr, "blockstep: %s: %s; drawn as a placeholder\n", printable(file.string()).c_str(),
                     why.c_str());
    } else if (SDL_Surface* s = decode(file)) {
        img->surface = s;
        img->found = true;
        img->width = s->w;
        img->height = s->h;
    } else if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "blockstep: sprite '%s' not found in %s; drawn as a placeholder\n",
                     printable(name).c_str(), printable(folder.string()).c_str());
    } else {
        std::fprintf(stderr, "blockstep: %s: cannot be read as a PNG (%s); drawn as a placeholder\n",
                     printable(file.string()).c_str(), printable(IMG_GetError()).c_str());
    }
    SpriteImage& ref = *img;
    m_byId.push_back(img.get());
    m_files.push_back(file);
    m_byKey.emplace(std::move(key), std::move(img));
    return ref;
}

}  // namespace bs
