/*
 * Holds the fixed list of characters, 36 rows with ids 100 to 135 in ascending order, and hands it
 * out by reference. Each row picks enum values that the part-drawing functions later switch on, so
 * a new character made from existing parts needs only a new row. Row 104, for example, gets its
 * ears from drawTopBehind and its tail, with an accent-coloured tip, from drawExtraBehind. Main
 * colours are not unique: 116, 134 and 135 share one tan, and four characters are pure white, so
 * only the id tells rows apart.
 */
#include "CharacterLook.h"

namespace artgen {

// Main colours follow the trail colours of the character table exactly, so a
// character, its trail, its hit box and its clone blocks read as one thing.
const std::vector<CharacterLook>& characterLooks() {
    using B = Body;
    using E = Eyes;
    using M = Mouth;
    using T = Top;
    using P = Pattern;
    using X = Extra;
    // Built once, on the first call. Values are matched to CharacterLook fields by position. The
    // enum classes turn a swapped body and eyes into a compile error, but neighbours of the same
    // type swap silently: name with shows, main with accent, and blush with feet. Row 105 ends in
    // true, false, meaning blush and no feet. The rows without feet are the ghost, gingerbread,
    // pumpkin, flame and snowman bodies. What accent colours depends on the chosen parts: it is
    // the inner ear for 102, the whole ear for 127, and it does not reach the horns of 130.
    static const std::vector<CharacterLook> looks = {
        {100, "Cubey", "white cube with big eyes and a blue cap", rgb(1, 1, 1), hex(0x3D8BFF), B::Cube, E::Big,
         M::Smile, T::Cap, P::None, X::None, true, true},
        {101, "Robo", "teal robot with a visor, grille mouth and antenna", rgb(0.22, 0.77, 0.77), hex(0xFF5A5A),
         B::Cube, E::Visor, M::Grille, T::Antenna, P::Rivets, X::None, false, true},
        {102, "Bunny", "pink bunny with long ears", rgb(1, 0.46, 0.7), hex(0xFFD6E8), B::Egg, E::Big, M::Cat,
         T::BunnyEars, P::Belly, X::None, true, true},
        {103, "Cub", "beige bear cub with a muzzle", rgb(0.96, 0.8, 0.52), hex(0xFFF3DC), B::Round, E::Dots, M::Muzzle,
         T::BearEars, P::Belly, X::None, true, true},
        {104, "Foxy", "orange fox with a white-tipped tail", rgb(1, 0.61, 0), hex(0xFFF6E8), B::Round, E::Dots, M::Cat,
         T::CatEars, P::Belly, X::FoxTail, false, true},
        {105, "Boo", "lilac ghost saying oh", rgb(0.85, 0.54, 0.93), hex(0xF6E2FF), B::Ghost, E::Oval, M::Oh, T::None,
         P::None, X::None, true, false},
        {106, "Ribbit", "olive frog with bulging eyes", rgb(0.57, 0.46, 0.05), hex(0xC9B54A), B::Wide, E::Frog,
         M::Smile, T::None, P::Spots, X::None, true, true},
        {107, "Hoot", "khaki owl with ear tufts and wings", rgb(0.66, 0.55, 0.27), hex(0xFFB23E), B::Egg, E::Owl,
         M::Beak, T::Tufts, P::Chevrons, X::Wings, false, true},
        {108, "Leo", "golden lion with a brown mane", rgb(0.83, 0.68, 0.21), hex(0xB0581E), B::Round, E::Dots, M::Cat,
         T::Mane, P::None, X::None, true, true},
        {109, "Spike", "brown hedgehog with quills", rgb(0.51, 0.32, 0.13), hex(0xF1D3A6), B::Round, E::Dots, M::Nose,
         T::Quills, P::Belly, X::None, false, true},
        {110, "Grum", "magenta one-eyed horned monster with fangs", rgb(0.79, 0.18, 0.66), hex(0xFFF1C9), B::Tall,
         E::Cyclops, M::Fangs, T::Horns, P::Spots, X::None, false, true},
        {111, "Merlin", "plum wizard with a starry hat and white beard", rgb(0.55, 0.05, 0.46), hex(0xFFD23E), B::Egg,
         E::Sleepy, M::None, T::WizardHat, P::None, X::Beard, false, true},
        {112, "Bongo", "red-brown monkey with a grin", rgb(0.54, 0.2, 0.14), hex(0xF4C69A), B::Round, E::Big, M::Grin,
         T::RoundEars, P::FaceMask, X::None, false, true},
        {113, "Shadow", "black ninja with a red headband", rgb(0.176, 0.172, 0.172), hex(0xE8383D), B::Cube, E::Ninja,
         M::None, T::Headband, P::None, X::None, false, true},
        {114, "Chirp", "yellow chick with a beak and wings", rgb(1, 0.82, 0), hex(0xFF8A1E), B::Egg, E::Dots, M::Beak,
         T::Feathers, P::None, X::Wings, true, true},
        {115, "Dotty", "red ladybug with black spots and antennae", rgb(0.92, 0.22, 0.2), hex(0x2A2238), B::Round,
         E::Happy, M::Smile, T::Antennae, P::Spots, X::None, true, true},
        {116, "Buddy", "tan puppy with floppy ears and tongue out", rgb(0.72, 0.6, 0.4), hex(0x7A5230), B::Round,
         E::Big, M::Tongue, T::DogEars, P::EyePatch, X::None, true, true},
        {117, "Sir Clank", "grey knight helmet with a red plume", rgb(0.78, 0.78, 0.78), hex(0xE8383D), B::Tall,
         E::Knight, M::None, T::Plume, P::Rivets, X::None, false, true},
        {118, "Stripes", "orange tiger with stripes", rgb(1, 0.63, 0.15), hex(0xFFF3E0), B::Round, E::Dots, M::Cat,
         T::CatEars, P::Stripes, X::None, false, true},
        {119, "Ginger", "gingerbread man with icing", rgb(0.8, 0.6, 0.4), hex(0xFFFFFF), B::Gingerbread, E::Dots,
         M::Smile, T::None, P::Icing, X::None, true, false},
        {120, "Oinky", "pink pig with a snout", rgb(1, 0.6, 0.6), hex(0xF07A8A), B::Round, E::Dots, M::Snout,
         T::PigEars, P::None, X::None, true, true},
        {121, "Jack", "orange jack-o'-lantern pumpkin", rgb(0.95, 0.46, 0.16), hex(0x4CAF50), B::Pumpkin, E::Jack,
         M::Jagged, T::Stem, P::Ribs, X::None, false, false},
        {122, "Nibbles", "peach hamster", rgb(1, 0.8, 0.6), hex(0xFFF6EA), B::Wide, E::Dots, M::Cat, T::RoundEars,
         P::Belly, X::None, true, true},
        {123, "Bandit", "brown raccoon with a mask and striped tail", rgb(0.63, 0.42, 0.34), hex(0x3B2B2E), B::Round,
         E::Mask, M::Nose, T::CatEars, P::Belly, X::RaccoonTail, false, true},
        {124, "Nutty", "rust acorn with a cap", rgb(0.61, 0.3, 0.09), hex(0xD9A066), B::Acorn, E::Big, M::Smile,
         T::Stem, P::AcornCap, X::None, true, true},
        {125, "Pinchy", "light orange crab with eye stalks and claws", rgb(1, 0.6, 0.4), hex(0xE85A3A), B::Wide,
         E::Stalks, M::Smile, T::None, P::Spots, X::Claws, true, true},
        {126, "Koko", "lavender koala with fluffy ears", rgb(0.74, 0.7, 0.82), hex(0xFFC8DA), B::Round, E::Dots,
         M::Nose, T::BigEars, P::Belly, X::None, true, true},
        {127, "Pando", "off-white panda", rgb(1, 0.95, 0.93), hex(0x2E2A33), B::Round, E::Panda, M::Muzzle, T::BearEars,
         P::None, X::None, true, true},
        {128, "Woolly", "off-white woolly sheep", rgb(1, 0.95, 0.93), hex(0x5B4A55), B::Wool, E::WoolFace, M::None,
         T::SheepEars, P::None, X::None, false, true},
        {129, "Blaze", "orange living flame", rgb(1, 0.4, 0), hex(0xFFE14A), B::Flame, E::Big, M::Open, T::None,
         P::None, X::None, true, false},
        {130, "Imp", "dark red imp with horns and tail", rgb(0.58, 0.13, 0), hex(0xFFD9A0), B::Round, E::Angry,
         M::Smirk, T::Horns, P::None, X::DevilTail, false, true},
        {131, "Frosty", "snowman with a top hat and red scarf", rgb(1, 1, 1), hex(0xE8383D), B::Snowman, E::Dots,
         M::Carrot, T::TopHat, P::Buttons, X::Scarf, true, false},
        {132, "Cosmo", "white astronaut with a glass helmet", rgb(1, 1, 1), hex(0xFF8A1E), B::Round, E::Helmet, M::None,
         T::Antenna, P::Suit, X::None, false, true},
        {133, "Sparkle", "white unicorn with a gold horn and rainbow mane", rgb(1, 1, 1), hex(0xFFD23E), B::Egg,
         E::Happy, M::Smile, T::Unicorn, P::None, X::None, true, true},
        {134, "Boxy", "tan cardboard box robot", rgb(0.72, 0.6, 0.4), hex(0xC9A66B), B::Cube, E::Dots, M::Smile,
         T::BoxFlaps, P::Tape, X::None, false, true},
        {135, "Wraps", "tan mummy in bandages, one eye peeking", rgb(0.72, 0.6, 0.4), hex(0xF2E6CF), B::Tall, E::Peek,
         M::None, T::None, P::Bandages, X::None, false, true},
    };
    // The list is static and const, so the reference, and pointers to rows taken through it, hold
    // until static objects are destroyed at exit; code running in later destructors must not use
    // it. As the ids have no gaps, a row's index equals its id minus 100 (135 is at index 35).
    // Nothing here checks that, so inserting a row out of order or leaving out an id breaks the
    // match for the rows after it; comparing the id field does not depend on it.
    return looks;
}

}  // namespace artgen
