#include "level/DeathCause.h"

#include <array>
#include <utility>

#include "core/Engine.h"
#include "flow/Hud.h"

namespace {
// Each line says what hit and what to do next time, in a phone's width.
constexpr std::array<std::pair<DeathCause, const char*>, 7> kLines{{
    {DeathCause::Spikes, "Spiked! Stack a block over spikes"},
    {DeathCause::Saw, "Sawed! Stack a block over the saw"},
    {DeathCause::SawOverhead, "Too high! Stay under hanging saws"},
    {DeathCause::Lava, "Burnt! Cross lava on a platform"},
    {DeathCause::Wall, "Stuck! Stack before the wall"},
    {DeathCause::Ceiling, "Squashed! Keep low under ceilings"},
    {DeathCause::Fell, "You fell! Keep to solid ground"},
}};
}  // namespace

const char* deathCauseText(DeathCause cause) {
    for (const auto& [c, line] : kLines)
        if (c == cause) return line;
    return Hud::kNoDeathCause;
}

void reportDeathCause(DeathCause cause) {
    if (Hud* hud = Hud::find(bs::engine())) hud->endCause = deathCauseText(cause);
}
