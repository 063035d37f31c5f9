#include <string>

#include "Families.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

// 5x5 block letters: the title is built from bricks, like the game's columns.
const char* glyph(char ch) {
    switch (ch) {
        case 'B':
            return "XXXX.X...XXXXX.X...XXXXX.";
        case 'L':
            return "X....X....X....X....XXXXX";
        case 'O':
            return ".XXX.X...XX...XX...X.XXX.";
        case 'C':
            return ".XXXXX....X....X.....XXXX";
        case 'K':
            return "X...XX..X.XXX..X..X.X...X";
        case 'S':
            return ".XXXXX.....XXX.....XXXXX.";
        case 'T':
            return "XXXXX..X....X....X....X..";
        case 'E':
            return "XXXXXX....XXXX.X....XXXXX";
        case 'P':
            return "XXXX.X...XXXXX.X....X....";
        default:
            return ".........................";
    }
}

constexpr double kCell = 16;

void word(Canvas& c, const std::string& text, double y0, const Rgba* colours, int& colourIndex) {
    const double width = (text.size() * 6 - 1) * kCell;
    const double x0 = (512 - width) / 2;
    std::vector<Sdf> all;
    struct Brick {
        Sdf s;
        Rgba colour;
    };
    std::vector<Brick> bricks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* g = glyph(text[i]);
        const Rgba colour = colours[colourIndex++ % 6];
        for (int r = 0; r < 5; ++r) {
            for (int k = 0; k < 5; ++k) {
                if (g[r * 5 + k] != 'X') continue;
                const Vec2 centre{x0 + (i * 6 + k) * kCell + kCell / 2, y0 + r * kCell + kCell / 2};
                const Sdf b = roundRect(centre, {kCell / 2 - 0.5, kCell / 2 - 0.5}, 4);
                all.push_back(b);
                bricks.push_back({b, colour});
            }
        }
    }
    const Sdf silhouette = unite(all);
    c.fill(translate(grow(silhouette, 6), {0, 7}), withAlpha(kInk, 0.35), 3);
    c.fill(grow(silhouette, 6), kInk);
    c.fill(grow(silhouette, 2), kWhite);
    for (const Brick& b : bricks) {
        c.fill(b.s, b.colour);
        c.fill(subtract(b.s, translate(b.s, {0, 3})), lighter(b.colour, 0.45));
        c.fill(subtract(b.s, translate(b.s, {0, -3})), darker(b.colour, 0.25));
    }
}

Canvas logo() {
    Canvas c(512, 256);
    const Rgba colours[6] = {hex(0xF0443C), hex(0xFF9A1E), hex(0xFFC21E), hex(0x4CC94F), hex(0x3D8BFF), hex(0xA066F0)};
    int index = 0;
    word(c, "BLOCK", 28, colours, index);
    word(c, "STEP", 140, colours, index);
    return c;
}

}  // namespace

void addLogo(SpriteSet& set) {
    set.beginGroup("Title", "The game's title for the start scene; drawn at any size.");
    set.add("logo", "the title BLOCK STEP in two rows of coloured brick letters with a white and dark rim", logo());
}

}  // namespace artgen
