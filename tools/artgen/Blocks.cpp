#include <string>

#include "CharacterArt.h"
#include "Families.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

// A hint of the character's markings, kept inside the brick.
void blockMarkings(Canvas& c, const CharacterLook& look, const Sdf& brick) {
    const Rgba ink = characterInk(look);
    auto clip = [&](const Sdf& s, Rgba col) { c.fill(intersect(s, grow(brick, -4)), col); };
    switch (look.pattern) {
        case Pattern::Stripes:
            for (int i = 0; i < 3; ++i) {
                const double y = 40 + i * 22;
                clip(polygon({{0, y - 6}, {22, y}, {0, y + 5}}), ink);
                clip(polygon({{128, y - 6}, {106, y}, {128, y + 5}}), ink);
            }
            break;
        case Pattern::Spots:
            clip(circle({26, 96}, 8), look.id == 115 ? look.accent : darker(look.main, 0.3));
            clip(circle({102, 100}, 6), look.id == 115 ? look.accent : darker(look.main, 0.3));
            clip(circle({100, 30}, 5), look.id == 115 ? look.accent : darker(look.main, 0.3));
            break;
        case Pattern::Tape:
            clip(rect(54, 0, 74, 30), look.accent);
            break;
        case Pattern::Bandages:
            for (int i = 0; i < 3; ++i) {
                const double y = 14 + i * 40.0;
                const Sdf strip = polygon({{0, y}, {128, y + 8}, {128, y + 18}, {0, y + 10}});
                clip(strip, lighter(look.main, 0.12));
                clip(shell(strip, 1.5), darker(look.main, 0.35));
            }
            break;
        case Pattern::Rivets:
            for (double x : {22.0, 106.0}) {
                for (double y : {22.0, 106.0}) {
                    c.fill(circle({x, y}, 4), darker(look.main, 0.35));
                    c.fill(circle({x - 1, y - 1}, 2.4), lighter(look.main, 0.5));
                }
            }
            break;
        case Pattern::Icing:
            c.fill(shell(roundRect({64, 64}, {46, 46}, 14), 4), kWhite);
            break;
        case Pattern::Belly:
        case Pattern::Chevrons:
            clip(ellipse({64, 118}, 40, 26),
                 withAlpha(look.pattern == Pattern::Belly ? look.accent : lighter(look.main, 0.5), 0.9));
            break;
        case Pattern::AcornCap:
            clip(rect(0, 0, 128, 26), look.accent);
            break;
        case Pattern::Buttons:
            clip(rect(0, 94, 128, 104), hex(0xE8383D));
            break;
        default:
            break;
    }
    if (look.extra == Extra::FoxTail) {
        clip(ellipse({28, 84}, 16, 11), look.accent);
        clip(ellipse({100, 84}, 16, 11), look.accent);
    }
    if (look.top == Top::WizardHat) c.fill(star({104, 104}, 9, 4, 5, 0.1), look.accent);
    if (look.top == Top::Headband) clip(rect(0, 14, 128, 24), look.accent);
    if (look.top == Top::Plume) clip(rect(56, 0, 72, 30), look.accent);
    if (look.top == Top::Cap) clip(rect(0, 0, 128, 22), look.accent);
    if (look.top == Top::Mane) c.fill(shell(brick, 7), withAlpha(look.accent, 0.9));
}

Canvas cloneBlock(const CharacterLook& look) {
    Canvas c(128, 128);
    const Rgba ink = characterInk(look);
    const Sdf brick = roundRect({64, 64}, {56, 56}, 18);
    style::sticker(c, brick, look.main, ink, 6);
    // Bevel: light top rim, dark bottom rim, like a toy brick.
    c.fill(subtract(brick, translate(brick, {0, 9})), withAlpha(lighter(look.main, 0.45), 0.9));
    c.fill(subtract(brick, translate(brick, {0, -11})), withAlpha(darker(look.main, 0.25), 0.9));
    blockMarkings(c, look, brick);
    c.fill(shell(roundRect({64, 62}, {44, 44}, 12), 2.5), withAlpha(darker(look.main, 0.12), 0.7));
    style::gloss(c, {30, 26}, 8, 4, 0.6);
    // The character's own face, so the column reads as that character.
    drawFace(c, look, brick, {63, 56}, 1.15, false);
    return c;
}

}  // namespace

void addCloneBlocks(SpriteSet& set) {
    set.beginGroup("Clone blocks",
                   "Resource names `200` to `235`; block `200 + n` belongs to character `100 + n` and wears its "
                   "colour and face. 128x128 for a block of 0.5 world units: draw it at 256 px per unit (scale 0.5 "
                   "at 128 px per unit). The brick fills the square up to a 2 px margin.");
    for (const CharacterLook& look : characterLooks()) {
        set.add(std::to_string(look.id + 100), "brick of " + look.name + " (" + std::to_string(look.id) + ")",
                cloneBlock(look));
    }
}

}  // namespace artgen
