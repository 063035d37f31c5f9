#pragma once
#include "core/Component.h"

namespace bs {

// The root of a screen-space UI tree. The 1920x1080 reference layout is scaled
// by min(screen/reference) so it fits every aspect ratio; on very wide screens
// the sides keep clear of a notch.
class Canvas : public Component {
public:
    BS_TYPE()
    int sortOrder = 0;
    float referenceWidth = 1920;
    float referenceHeight = 1080;
    float notchInset = 80;  // reference units kept clear left and right above 2:1
};

}  // namespace bs
