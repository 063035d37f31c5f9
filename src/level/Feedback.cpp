#include "level/Feedback.h"

#include "core/Engine.h"
#include "render/SoundSource.h"
#include "state/Prefs.h"

void playFeedback(const bs::Behaviour& from, int vibrationMs, const char* clip) {
    bs::Engine& e = bs::engine();
    if (state::soundOn(e.prefs())) {
        if (clip)
            e.playSound(clip, from.gameObject());
        else if (auto* sound = from.gameObject().get<bs::SoundSource>())
            sound->play();
    }
    if (vibrationMs > 0 && state::vibrationOn(e.prefs())) e.vibrate(vibrationMs);
}
