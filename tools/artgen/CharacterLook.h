/*
 * Describes a character as plain data: two colours plus one choice for each kind of body part,
 * which the drawing code reads to pick shapes. The enums carry no geometry of their own. The table
 * in CharacterTable.cpp fills CharacterLook by position, so the field order is part of the
 * contract.
 */
#pragma once

#include <string>
#include <vector>

#include "Colour.h"

namespace artgen {

enum class Body { Cube, Round, Egg, Tall, Wide, Ghost, Pumpkin, Flame, Snowman, Acorn, Wool, Gingerbread };
enum class Eyes {
    Big,
    Dots,
    Happy,
    Sleepy,
    Angry,
    Oval,
    Cyclops,
    Visor,
    Owl,
    Jack,
    Ninja,
    Stalks,
    Frog,
    Mask,
    Panda,
    Peek,
    Helmet,
    Knight,
    WoolFace
};
enum class Mouth {
    None,
    Smile,
    Open,
    Tongue,
    Fangs,
    Oh,
    Cat,
    Grin,
    Beak,
    Jagged,
    Snout,
    Muzzle,
    Carrot,
    Grille,
    Nose,
    Smirk
};
enum class Top {
    None,
    Cap,
    CatEars,
    BunnyEars,
    BearEars,
    RoundEars,
    DogEars,
    PigEars,
    BigEars,
    Horns,
    Quills,
    Mane,
    Tufts,
    Antenna,
    Antennae,
    TopHat,
    WizardHat,
    Headband,
    Stem,
    Unicorn,
    BoxFlaps,
    Plume,
    Feathers,
    SheepEars
};
enum class Pattern {
    None,
    Belly,
    Stripes,
    Spots,
    FaceMask,
    Bandages,
    Rivets,
    Tape,
    Icing,
    Ribs,
    Chevrons,
    Suit,
    EyePatch,
    AcornCap,
    Buttons
};
enum class Extra { None, FoxTail, DevilTail, RaccoonTail, Wings, Claws, Scarf, Beard };

// Everything that makes one character look like itself.
struct CharacterLook {
    // Also picks one-off art: drawTopBehind tests for 110 and 127, so renumbering a character can
    // change its horns or ears.
    int id;
    std::string name;
    std::string shows;
    Rgba main;    // the character's colour, the same as its trail colour
    Rgba accent;  // hats, ears, details
    Body body;
    Eyes eyes;
    Mouth mouth;
    Top top;
    Pattern pattern;
    Extra extra;
    bool blush;
    bool feet;
};

// Hands out one shared list by reference, so callers need no copy.
const std::vector<CharacterLook>& characterLooks();

}  // namespace artgen
