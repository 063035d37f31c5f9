#include <string>

#include "CharacterArt.h"
#include "Families.h"

namespace artgen {

namespace {

// Frames of the idle cycle: squash, rest, stretch, blink. The feet stay on the
// same line so the cycle can loop on a standing character.
struct Pose {
    double sx;
    double sy;
    double lift;
    bool blink;
};

constexpr Pose kPoses[4] = {
    {1.0, 1.0, 0.0, false}, {1.06, 0.93, 0.0, false}, {0.96, 1.05, -3.0, false}, {1.0, 1.0, 0.0, true}};

Canvas pose(const CharacterLook& look, const Pose& p) {
    Canvas c(128, 128);
    const double footY = 124.0;
    c.setTransform({64 - 64 * p.sx, footY + p.lift - footY * p.sy}, p.sx, p.sy);
    drawCharacter(c, look, p.blink);
    return c;
}

}  // namespace

void addCharacters(SpriteSet& set) {
    set.beginGroup("Characters",
                   "Resource names `100` to `135`, one per character id. 128x128, drawn for one world unit "
                   "(128 px per unit); the body fills about the lower 0.75 of the square, facing right, the feet "
                   "rest 4 px above the bottom edge, and hats or ears use the top. The main colour of each is its "
                   "trail colour. The sprite gets no tint in game.");
    for (const CharacterLook& look : characterLooks()) {
        set.add(std::to_string(look.id), look.name + ": " + look.shows, pose(look, kPoses[0]));
    }
    set.beginGroup("Character idle frames",
                   "`<id>_a0` to `<id>_a3` for ids 100 to 116: rest, squash, stretch, blink. Same size, pivot and "
                   "scale as the character; play in order at about 8 frames a second for the animated sprite object.");
    for (const CharacterLook& look : characterLooks()) {
        if (look.id > 116) break;
        for (int f = 0; f < 4; ++f) {
            set.add(std::to_string(look.id) + "_a" + std::to_string(f), look.name + ", idle frame " + std::to_string(f),
                    pose(look, kPoses[f]));
        }
    }
}

}  // namespace artgen
