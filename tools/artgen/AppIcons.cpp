// appicons: the home-screen icons of the browser build.
//   appicons <dir>   writes icon-192.png, icon-512.png (rounded, for any use),
//                    maskable-192.png, maskable-512.png (full bleed, the picture
//                    inside the central circle a launcher's mask keeps) and
//                    apple-touch-icon.png (180, full bleed)
// The picture is the game's: the character on a column of two blocks.
// Output is byte-for-byte the same on every run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Canvas.h"
#include "Colour.h"
#include "PngFile.h"
#include "Shape.h"

namespace artgen {
namespace {

using namespace shape;

const Rgba kNight = hex(0x1b2838);
const Rgba kBlock = hex(0xf4a340);
const Rgba kBlockEdge = hex(0xc97a22);
const Rgba kHero = hex(0x63c5ff);
const Rgba kHeroEdge = hex(0x2f8fcf);
const Rgba kGrass = hex(0x67b346);
const Rgba kInk = hex(0x0e1620);

// The picture in a 512-unit square, centred on (256, 256).
void picture(Canvas& c) {
    c.fill(roundRect({256, 446}, {200, 14}, 7), kGrass);
    for (double y : {372.0, 272.0}) c.outlined(roundRect({246, y}, {66, 48}, 10), kBlock, kBlockEdge, 6);
    const Sdf body = roundRect({246, 152}, {58, 70}, 22);
    c.outlined(body, kHero, kHeroEdge, 6);
    c.fill(circle({268, 136}, 13), kInk);
    c.fill(circle({273, 131}, 4), hex(0xffffff));
    c.fill(roundRect({256, 182}, {20, 5}, 5), kInk);
}

Canvas icon(int size, bool fullBleed) {
    Canvas c(size, size);
    const double k = size / 512.0;
    c.setTransform({0, 0}, k, k);
    c.fill(fullBleed ? rect(0, 0, 512, 512) : roundRect({256, 256}, {256, 256}, 96), kNight);
    // A maskable icon may lose everything outside a circle of 40% of its size.
    const double inner = fullBleed ? 0.72 : 0.86;
    c.setTransform({size * (1 - inner) / 2, size * (1 - inner) / 2}, k * inner, k * inner);
    picture(c);
    return c;
}

int run(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    savePng(icon(192, false), dir / "icon-192.png");
    savePng(icon(512, false), dir / "icon-512.png");
    savePng(icon(192, true), dir / "maskable-192.png");
    savePng(icon(512, true), dir / "maskable-512.png");
    savePng(icon(180, true), dir / "apple-touch-icon.png");
    std::printf("appicons: wrote 5 icons to %s\n", dir.string().c_str());
    return 0;
}

}  // namespace
}  // namespace artgen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: appicons <dir>\n");
        return 2;
    }
    try {
        return artgen::run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "appicons: %s\n", e.what());
        return 1;
    }
}
