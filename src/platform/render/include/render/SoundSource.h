#pragma once
#include <string>

#include "core/Component.h"

namespace bs {

// Plays a clip from assets/sounds/<clip>.wav. The engine records every play
// with its frame; a window also plays it through the audio device.
class SoundSource : public Component {
public:
    BS_TYPE()
    std::string clip;
    bool playOnAwake = false;  // play each time the object is shown

    void play();
    void onShown(bool shown) override;
};

}  // namespace bs
