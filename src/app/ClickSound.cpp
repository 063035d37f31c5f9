/*
 * Hooks UI button clicks to a sound played on the clicked button, checking the sound preference at
 * each click.
 */
#include "app/ClickSound.h"

#include <string>

#include "core/Engine.h"
#include "state/Prefs.h"
#include "ui/Ui.h"

namespace app {

void installClickSound(bs::Engine& e) {
    e.ui().setClickHook([&e](bs::GameObject& button) {
        static const std::string kClip = "click";
        if (state::soundOn(e.prefs())) e.playSound(kClip, button);
    });
}

}  // namespace app
