#pragma once

namespace bs {

class Registry;

// Canvases, rects, labels, images, sliders and buttons, by the names scene files use.
void registerUiTypes(Registry& r);

}  // namespace bs
