#include <string_view>

#include "HudParts.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "state/PrefKeys.h"

namespace hud::settings {

// A stored 1 means off: the "on" button hides to show the "off" one behind it.
void showStored(Hud& h) {
    if (prefs().getInt(state::keys::vibreuronoff) == 1) h.vibrationOnButton->setActive(false);
    if (prefs().getInt(state::keys::sononoff) == 1) h.soundOnButton->setActive(false);
}

namespace {
// Any other stored value is left as it is.
void toggle(bs::ObjectRef& onButton, std::string_view key) {
    const int v = prefs().getInt(key);
    if (v == 0) {
        onButton->setActive(false);
        prefs().setInt(key, 1);
    } else if (v == 1) {
        onButton->setActive(true);
        prefs().setInt(key, 0);
    }
}
}  // namespace

void toggleSound(Hud& h) { toggle(h.soundOnButton, state::keys::sononoff); }
void toggleVibration(Hud& h) { toggle(h.vibrationOnButton, state::keys::vibreuronoff); }

}  // namespace hud::settings
