#include "render/TextPreload.h"

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/Engine.h"
#include "render/GlyphAtlas.h"
#include "ui/Label.h"
#include "ui/Ui.h"

namespace bs {

// The sizes as UiPainter::label works them out.
std::unique_ptr<GlyphAtlas> rasterizeSceneText(const Engine& e, int screenWidth, int screenHeight) {
    auto atlas = std::make_unique<GlyphAtlas>(nullptr);
    for (const GameObject* o : e.sceneObjects()) {
        const Label* l = o->get<Label>();
        if (!l || l->text.empty()) continue;
        const float scale = Ui::scaleOn(*o, screenWidth, screenHeight);
        const int px = int(std::lround(l->fontSize * scale));
        const int outlinePx = int(std::lround(std::max(0.f, l->outline) * scale));
        if (px < 1) continue;
        atlas->prepare(px, l->bold, 0, l->text);
        if (outlinePx > 0) atlas->prepare(px, l->bold, outlinePx, l->text);
    }
    atlas->closeFonts();
#ifdef __GLIBC__
    // The closed faces' memory back to the system before the first frame's
    // textures are made, not kept in this thread's heap.
    malloc_trim(0);
#endif
    return atlas;
}

}  // namespace bs
