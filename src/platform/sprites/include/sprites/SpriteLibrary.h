#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace bs {

class Engine;
class GameObject;

// One sprite as decoded from its PNG. A sprite that could not be loaded keeps
// its name and no pixels; renderers draw the placeholder for it. Once a
// renderer holds a texture of it the decoded pixels are let go (the texture
// is the copy that draws); SpriteLibrary::pixels decodes them again.
struct SpriteImage {
    std::string name;
    SDL_Surface* surface = nullptr;  // ARGB8888; null when missing or let go
    int width = 128, height = 128;   // pixels; the placeholder's when missing
    uint32_t id = 0;                 // dense, for the renderers' texture tables
    bool found = false;              // decoded: the file is a sprite (until it no longer decodes)
    bool missing() const { return !found; }
};

// Decoded sprites by folder and name, each read once for the whole process.
// A name that is not a plain file name, or whose file is missing or broken,
// gives a placeholder image and one warning.
class SpriteLibrary {
public:
    // The largest sprite decoded: 4096 x 4096 (64 MiB as pixels). The game's
    // own art is at most 512 x 256; a full-screen picture at the largest
    // screen (4096 x 2304) still fits. A larger PNG is drawn as a placeholder.
    static constexpr uint64_t kMaxPixels = 4096ull * 4096ull;

    static SpriteLibrary& shared();
    ~SpriteLibrary();

    const SpriteImage& get(const std::filesystem::path& folder, const std::string& name);
    // The image if it was loaded already; never reads a file.
    const SpriteImage* find(const std::filesystem::path& folder, const std::string& name) const;
    // The image's pixels, decoded from its file again when they were let go;
    // null when it is missing or the file no longer decodes.
    SDL_Surface* pixels(const SpriteImage& image);
    // Frees the decoded pixels of an image a renderer has made its texture
    // from: the largest art would otherwise sit in memory twice.
    void letGo(const SpriteImage& image);
    // The sprite folder of an engine's assets.
    static std::filesystem::path folderOf(const Engine& e);
    size_t count() const { return m_byId.size(); }
    // The image with that id (below count()).
    const SpriteImage& byId(uint32_t id) const { return *m_byId.at(id); }

private:
    SpriteLibrary() = default;
    std::unordered_map<std::string, std::unique_ptr<SpriteImage>> m_byKey;
    std::vector<std::filesystem::path> m_files;  // by id: where pixels() reads again
    std::vector<SpriteImage*> m_byId;
};

}  // namespace bs
