#include "render/SoundSource.h"

#include "core/Engine.h"

namespace bs {

void SoundSource::play() {
    if (clip.empty()) return;
    gameObject().engine().playSound(clip, gameObject());
}

void SoundSource::onShown(bool shown) {
    if (shown && playOnAwake) play();
}

}  // namespace bs
