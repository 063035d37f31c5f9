#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "render/Texture.h"

struct SDL_Renderer;

namespace bs {

class Label;

// Label text rendered into textures, white (the label's colour tints it when
// drawn), kept while the label's text and size stay the same. Textures not
// drawn for a while are dropped.
class TextCache {
public:
    struct Text {
        Texture fill;
        Texture outline;  // drawn behind, offset by -outlinePx
        int outlinePx = 0;
    };
    TextCache() = default;
    ~TextCache() { clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when there is no text or no font. wrapWidth in pixels, 0: only at
    // line breaks.
    const Text* get(SDL_Renderer* r, const Label& l, int pixelSize, int outlinePx, int wrapWidth);
    // The largest pixel size up to pixelSize at which the label's text, on
    // one line with its outline, is at most width pixels wide.
    int fittingSize(const Label& l, int pixelSize, int outlinePx, int width);
    void endFrame();
    void clear();
    size_t size() const { return m_slots.size(); }

    static constexpr uint64_t kKeepFrames = 120;

private:
    struct Slot {
        std::string text;
        int pixelSize = 0, outlinePx = 0, wrapWidth = 0, align = 0;
        bool bold = false;
        Text drawn;
        std::string fitText;  // what fitSize was measured for
        int fitAsked = 0, fitOutline = 0, fitWidth = 0, fitSize = 0;
        bool fitBold = false;
        uint64_t used = 0;
    };
    static void release(Text& t);
    std::unordered_map<const Label*, Slot> m_slots;
    uint64_t m_frame = 0;
};

}  // namespace bs
