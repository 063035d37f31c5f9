#include "level/Feedback.h"

#include "core/Engine.h"
#include "render/SoundSource.h"
#include "state/PrefKeys.h"

void playFeedback(const bs::Behaviour& from, int vibrationMs, const char* clip) {
    bs::Engine& e = bs::engine();
    if (e.prefs().getInt(state::keys::sononoff) == 0) {
        if (clip) e.playSound(clip, from.gameObject());
        else if (auto* sound = from.gameObject().get<bs::SoundSource>()) sound->play();
    }
    if (vibrationMs > 0 && e.prefs().getInt(state::keys::vibreuronoff) == 0) e.vibrate(vibrationMs);
}
