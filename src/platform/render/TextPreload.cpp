#include "render/TextPreload.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/Engine.h"
#include "render/GlyphAtlas.h"
#include "ui/Label.h"
#include "ui/Ui.h"

namespace bs {

std::unique_ptr<GlyphAtlas> rasterizeSceneText(const Engine& e, int screenWidth, int screenHeight) {
    auto atlas = std::make_unique<GlyphAtlas>(nullptr);
    for (const GameObject* o : e.sceneObjects()) {
        const Label* l = o->get<Label>();
        if (!l || l->text.empty()) continue;
        const float scale = Ui::scaleOn(*o, screenWidth, screenHeight);
        const int px = l->fontPixels(scale);
        const int outlinePx = l->outlinePixels(scale);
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
