#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "core/DrawStats.h"
#include "render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace bs {

class Camera;
class Engine;
class TextCache;
class TextureAtlas;
class UiPainter;
class WorldPainter;
struct SpriteImage;

// Draws an engine's frame onto an SDL renderer: the world through the main
// camera, then the UI canvases in their order. The window's renderer and the
// software renderer of screenshots go through this one path. It keeps its
// own textures (a texture belongs to one SDL renderer).
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws the whole frame at the engine's screen size; the
    // caller presents it.
    void draw(Engine& e);

    // The world drawn at this share of the output's size, in (0, 1], then
    // stretched over it; the UI and its text stay at the output's size. 1
    // (and SDL's software renderer, always) draws the world straight on.
    void setWorldScale(float fraction) { m_worldScale = fraction; }

    // --- for the painters
    SDL_Renderer* sdl() const { return m_sdl; }
    // The sprite's texture (the placeholder when it is missing); null for null.
    Texture texture(const SpriteImage* image);
    // The same drawn under a tint: a constant colour is baked into a texture
    // of its own, once, and tint becomes white with the alpha it had, so no
    // copy pays for colour modulation (SDL's software renderer takes its
    // slowest blit for it).
    Texture texture(const SpriteImage* image, Color& tint);
    bool isPlaceholder(const Texture& t) const { return t.sdl == m_placeholder.sdl; }
    TextCache& text() { return *m_text; }
    // src in texture pixels (null: all of it), dst in screen pixels; turned
    // clockwise on screen by degrees about pivot (screen pixels, relative to dst).
    // Cut to the screen first: what lies off it costs nothing.
    void copy(const Texture& t, const Rect* src, Rect dst, Color tint, float degrees = 0, Vec2 pivot = {},
              bool flipX = false, bool flipY = false);
    void fill(Rect dst, Color c);
    // Copies from now on leave out the screen rows from y down: opaque art
    // drawn after them covers those rows. Infinity draws everything again.
    void coverFrom(float y);
    // Nine-slice: the border (texture pixels) keeps its size times scale.
    void copySliced(const Texture& t, Vec2 border, float scale, Rect dst, Color tint);
    // Triangles gathered and drawn with one call: corners and texture
    // coordinates (0..1) in order around a quad.
    void quad(const Vec2 corners[4], const Vec2 uv[4], Color c);
    void quadColors(const Vec2 corners[4], const Vec2 uv[4], const Color colors[4]);
    void triangle(const Vec2 p[3], const Vec2 uv[3], Color c);
    // The gathered triangles under the texture (none: untextured).
    void flush(const Texture& t);

    static unsigned char channel(float v);
    // The counts of the last frame drawn.
    const DrawStats& stats() const { return m_stats; }
    // While on, draws are only looked at: coverSeen() says whether one was
    // opaque and covered the whole output. Textures are made as drawing
    // would make them.
    void lookForCover(bool on);
    bool coverSeen() const { return m_coverSeen; }
    static constexpr size_t kMaxBakedTints = 64;

private:
    struct Batch;
    struct Baked {
        uint32_t image;
        uint32_t rgb;
        Texture texture;
    };
    enum class DrawKind { Copy, TurnedCopy, Geometry, Fill };
    void syncViewport();
    void noteCover(const Rect& dst, bool opaque);
    // One SDL draw: merged into the draw call before when it continues it.
    void count(DrawKind kind, SDL_Texture* t, bool blended, float pixels);
    float seenArea(Rect r) const;
    // While the world is walked for its fingerprints: a copy's part of them.
    void signCopy(const Texture& t, const Rect* src, Rect dst, Color tint, float degrees, Vec2 pivot, int flips);
    Texture bake(const SpriteImage& image, uint32_t rgb);
    Texture bakeFrom(const SDL_Surface* from, uint32_t rgb);
    // The decoded pixels on an atlas page or in a texture of their own; empty when SDL fails.
    Texture upload(SDL_Surface* px);
    void letGo(const SpriteImage& image);
    void trimHeap();
    bool stretchesThroughScratch(const SDL_Rect& src, const SDL_FRect& dst, bool blendedOrTinted);
    void stretchThroughScratch(const Texture& t, const SDL_Rect& src, const SDL_FRect& dst);
    bool ensureScratch(int w, int h);
    // The scaled world's target, made current with its scale; false: none.
    bool beginScaledWorld();
    void endScaledWorld();
    // How many of the world's drawables the scaled target is to hold.
    size_t holdWorld(const Camera* cam);
    Rect m_viewport{};  // the target's pixels
    Rect m_visible{};   // what copies are cut to: the viewport less the rows covered later
    SDL_Renderer* m_sdl;
    bool m_software = false;  // SDL's software renderer: stretches go through m_scratch
    Texture m_scratch;
    float m_worldScale = 1;
    Texture m_worldTarget;  // the world at m_worldScale, while below 1
    static constexpr size_t kNoneHeld = ~size_t(0);
    // Drawables over a held world of at most this many screens are drawn on the output.
    static constexpr double kSmallOverWorld = 0.1;
    size_t m_held = kNoneHeld;                                 // drawables the target holds, from the first
    uint32_t m_heldBackground = 0;                             // what it was cleared to
    std::vector<uint64_t> m_itemSignatures, m_lastSignatures;  // by drawable, this frame and the last
    std::vector<double> m_itemAreas;                           // screen pixels each drawable covers
    uint64_t m_signature = 0;                                  // of the drawable being walked
    double m_signedArea = 0;
    bool m_signing = false;                            // draws only add to m_signature and m_signedArea
    bool m_findingCover = false, m_coverSeen = false;  // lookForCover()
    Texture m_placeholder;
    std::vector<Texture> m_textures;  // by SpriteImage::id
    std::vector<Baked> m_baked;       // few: one per sprite and constant tint
    bool m_drawnOnce = false;
    bool m_worldShown = false;  // a frame drew the world (its textures made first)
    bool m_trimHeap = false;    // pixels were let go in the frame drawn last
    DrawStats m_stats;
    struct {
        DrawKind kind = DrawKind::Fill;
        SDL_Texture* texture = nullptr;
        bool blended = false, any = false;
        double blendedPixels = 0;
    } m_last;
    std::unique_ptr<TextureAtlas> m_atlas;  // small sprites, packed as first drawn
    std::unique_ptr<Batch> m_batch;
    std::unique_ptr<TextCache> m_text;
    std::unique_ptr<WorldPainter> m_world;
    std::unique_ptr<UiPainter> m_ui;
};

}  // namespace bs
