#include "app/ClickSound.h"

#include <string>

#include "core/Engine.h"
#include "state/PrefKeys.h"
#include "ui/Ui.h"

namespace app {

void installClickSound(bs::Engine& e) {
    e.ui().setClickHook([&e](bs::GameObject& button) {
        static const std::string kClip = "click";
        if (e.prefs().getInt(state::keys::sononoff) == 0) e.playSound(kClip, button);
    });
}

}  // namespace app
