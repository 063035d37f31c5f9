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
    static const std::vector<CharacterLook> looks = {
        {100, "Cubey", rgb(1, 1, 1), hex(0x3D8BFF), B::Cube, E::Big, M::Smile, T::Cap, P::None, X::None, true, true},
        {101, "Robo", rgb(0.22, 0.77, 0.77), hex(0xFF5A5A), B::Cube, E::Visor, M::Grille, T::Antenna, P::Rivets, X::None, false, true},
        {102, "Bunny", rgb(1, 0.46, 0.7), hex(0xFFD6E8), B::Egg, E::Big, M::Cat, T::BunnyEars, P::Belly, X::None, true, true},
        {103, "Cub", rgb(0.96, 0.8, 0.52), hex(0xFFF3DC), B::Round, E::Dots, M::Muzzle, T::BearEars, P::Belly, X::None, true, true},
        {104, "Foxy", rgb(1, 0.61, 0), hex(0xFFF6E8), B::Round, E::Dots, M::Cat, T::CatEars, P::Belly, X::FoxTail, false, true},
        {105, "Boo", rgb(0.85, 0.54, 0.93), hex(0xF6E2FF), B::Ghost, E::Oval, M::Oh, T::None, P::None, X::None, true, false},
        {106, "Ribbit", rgb(0.57, 0.46, 0.05), hex(0xC9B54A), B::Wide, E::Frog, M::Smile, T::None, P::Spots, X::None, true, true},
        {107, "Hoot", rgb(0.66, 0.55, 0.27), hex(0xFFB23E), B::Egg, E::Owl, M::Beak, T::Tufts, P::Chevrons, X::Wings, false, true},
        {108, "Leo", rgb(0.83, 0.68, 0.21), hex(0xB0581E), B::Round, E::Dots, M::Cat, T::Mane, P::None, X::None, true, true},
        {109, "Spike", rgb(0.51, 0.32, 0.13), hex(0xF1D3A6), B::Round, E::Dots, M::Nose, T::Quills, P::Belly, X::None, false, true},
        {110, "Grum", rgb(0.79, 0.18, 0.66), hex(0xFFF1C9), B::Tall, E::Cyclops, M::Fangs, T::Horns, P::Spots, X::None, false, true},
        {111, "Merlin", rgb(0.55, 0.05, 0.46), hex(0xFFD23E), B::Egg, E::Sleepy, M::None, T::WizardHat, P::None, X::Beard, false, true},
        {112, "Bongo", rgb(0.54, 0.2, 0.14), hex(0xF4C69A), B::Round, E::Big, M::Grin, T::RoundEars, P::FaceMask, X::None, false, true},
        {113, "Shadow", rgb(0.176, 0.172, 0.172), hex(0xE8383D), B::Cube, E::Ninja, M::None, T::Headband, P::None, X::None, false, true},
        {114, "Chirp", rgb(1, 0.82, 0), hex(0xFF8A1E), B::Egg, E::Dots, M::Beak, T::Feathers, P::None, X::Wings, true, true},
        {115, "Dotty", rgb(0.92, 0.22, 0.2), hex(0x2A2238), B::Round, E::Happy, M::Smile, T::Antennae, P::Spots, X::None, true, true},
        {116, "Buddy", rgb(0.72, 0.6, 0.4), hex(0x7A5230), B::Round, E::Big, M::Tongue, T::DogEars, P::EyePatch, X::None, true, true},
        {117, "Sir Clank", rgb(0.78, 0.78, 0.78), hex(0xE8383D), B::Tall, E::Knight, M::None, T::Plume, P::Rivets, X::None, false, true},
        {118, "Stripes", rgb(1, 0.63, 0.15), hex(0xFFF3E0), B::Round, E::Dots, M::Cat, T::CatEars, P::Stripes, X::None, false, true},
        {119, "Ginger", rgb(0.8, 0.6, 0.4), hex(0xFFFFFF), B::Gingerbread, E::Dots, M::Smile, T::None, P::Icing, X::None, true, false},
        {120, "Oinky", rgb(1, 0.6, 0.6), hex(0xF07A8A), B::Round, E::Dots, M::Snout, T::PigEars, P::None, X::None, true, true},
        {121, "Jack", rgb(0.95, 0.46, 0.16), hex(0x4CAF50), B::Pumpkin, E::Jack, M::Jagged, T::Stem, P::Ribs, X::None, false, false},
        {122, "Nibbles", rgb(1, 0.8, 0.6), hex(0xFFF6EA), B::Wide, E::Dots, M::Cat, T::RoundEars, P::Belly, X::None, true, true},
        {123, "Bandit", rgb(0.63, 0.42, 0.34), hex(0x3B2B2E), B::Round, E::Mask, M::Nose, T::CatEars, P::Belly, X::RaccoonTail, false, true},
        {124, "Nutty", rgb(0.61, 0.3, 0.09), hex(0xD9A066), B::Acorn, E::Big, M::Smile, T::Stem, P::AcornCap, X::None, true, true},
        {125, "Pinchy", rgb(1, 0.6, 0.4), hex(0xE85A3A), B::Wide, E::Stalks, M::Smile, T::None, P::Spots, X::Claws, true, true},
        {126, "Koko", rgb(0.74, 0.7, 0.82), hex(0xFFC8DA), B::Round, E::Dots, M::Nose, T::BigEars, P::Belly, X::None, true, true},
        {127, "Pando", rgb(1, 0.95, 0.93), hex(0x2E2A33), B::Round, E::Panda, M::Muzzle, T::BearEars, P::None, X::None, true, true},
        {128, "Woolly", rgb(1, 0.95, 0.93), hex(0x5B4A55), B::Wool, E::WoolFace, M::None, T::SheepEars, P::None, X::None, false, true},
        {129, "Blaze", rgb(1, 0.4, 0), hex(0xFFE14A), B::Flame, E::Big, M::Open, T::None, P::None, X::None, true, false},
        {130, "Imp", rgb(0.58, 0.13, 0), hex(0xFFD9A0), B::Round, E::Angry, M::Smirk, T::Horns, P::None, X::DevilTail, false, true},
        {131, "Frosty", rgb(1, 1, 1), hex(0xE8383D), B::Snowman, E::Dots, M::Carrot, T::TopHat, P::Buttons, X::Scarf, true, false},
        {132, "Cosmo", rgb(1, 1, 1), hex(0xFF8A1E), B::Round, E::Helmet, M::None, T::Antenna, P::Suit, X::None, false, true},
        {133, "Sparkle", rgb(1, 1, 1), hex(0xFFD23E), B::Egg, E::Happy, M::Smile, T::Unicorn, P::None, X::None, true, true},
        {134, "Boxy", rgb(0.72, 0.6, 0.4), hex(0xC9A66B), B::Cube, E::Dots, M::Smile, T::BoxFlaps, P::Tape, X::None, false, true},
        {135, "Wraps", rgb(0.72, 0.6, 0.4), hex(0xF2E6CF), B::Tall, E::Peek, M::None, T::None, P::Bandages, X::None, false, true},
    };
    return looks;
}

}  // namespace artgen
