#pragma once
#include <memory>

namespace bs {

class Engine;
class GlyphAtlas;

// The glyphs of the scene's shown labels, rasterized at the sizes the UI
// painter draws them on a screen of that size, into an atlas without a
// renderer: work a second thread can do while the window opens (FreeType
// faces are not shared between threads: this thread owns the fonts until it
// is done). A label fitted to its box may be drawn at another size; its
// glyphs are then made as it is drawn.
std::unique_ptr<GlyphAtlas> rasterizeSceneText(const Engine& e, int screenWidth, int screenHeight);

}  // namespace bs
