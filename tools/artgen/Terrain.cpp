#include <cmath>

#include "Families.h"
#include "Ground.h"
#include "Noise.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

const Rgba kDirt = soilLook().soil;
constexpr Rgba kGrass{0.36, 0.78, 0.25, 1.0};
constexpr Rgba kStone{0.6, 0.64, 0.74, 1.0};

Sdf grassEdge() {
    std::vector<Sdf> tufts{rect(-8, 0, 136, 30)};
    for (int i = 0; i <= 8; ++i) tufts.push_back(circle({i * 16.0, 31.0 + (i % 2) * 3}, 9));
    return unite(std::move(tufts));
}

Canvas groundTop() {
    Canvas c(128, 128);
    c.fill(rect(0, 14, 128, 128), groundPaint(soilLook()));
    groundDetails(c, soilLook(), 56, 9);
    const Sdf grass = intersect(grassEdge(), rect(0, 10, 128, 128));
    c.fill(intersect(grow(grass, 4), rect(0, 10, 128, 128)), darker(kDirt, 0.35));
    c.fill(grass, style::vertical(10, lighter(kGrass, 0.15), 42, kGrass));
    c.fill(subtract(grass, translate(grass, {0, -5})), darker(kGrass, 0.18));
    c.fill(rect(0, 10, 128, 15), lighter(kGrass, 0.35));
    c.fill(rect(0, 6, 128, 10), darker(kGrass, 0.45));
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + i * 21;
        c.fill(roundPolygon({{x - 3, 22}, {x + 3, 22}, {x + 1, 14}}, 0.6), lighter(kGrass, 0.4));
    }
    return c;
}

Canvas groundEdge() {
    // Left end of a ground run: a rounded cliff corner; mirror it for the right end.
    Canvas c(128, 128);
    const Sdf cliff = roundRect({100, 80}, {92, 86}, 22);
    c.fill(grow(cliff, 4), darker(kDirt, 0.35));
    c.fill(cliff, groundPaint(soilLook()));
    groundDetails(c, soilLook(), 56, 9);
    const Sdf grass = intersect(grassEdge(), grow(cliff, 2));
    c.fill(grow(grass, 4), darker(kGrass, 0.45));
    c.fill(grass, style::vertical(6, lighter(kGrass, 0.15), 42, kGrass));
    c.fill(subtract(grass, translate(grass, {0, -5})), darker(kGrass, 0.18));
    c.fill(subtract(cliff, translate(cliff, {6, 0})), withAlpha(kInk, 0.15));
    return c;
}

Canvas wall() {
    Canvas c(128, 128);
    const Rgba mortar = darker(kStone, 0.4);
    c.fill(rect(0, 0, 128, 128), mortar);
    const double bw = 64;
    const double bh = 32;
    for (int row = 0; row < 4; ++row) {
        for (int i = -1; i < 3; ++i) {
            const double x0 = i * bw + (row % 2) * bw / 2;
            const Sdf b = roundRect({x0 + bw / 2, row * bh + bh / 2}, {bw / 2 - 3, bh / 2 - 3}, 6);
            const double k = hash01(i + 3, row, 19) * 0.14 - 0.07;
            const Rgba col = k > 0 ? lighter(kStone, k) : darker(kStone, -k);
            c.fill(b, col);
            c.fill(subtract(b, translate(b, {0, 4})), lighter(col, 0.35));
            c.fill(subtract(b, translate(b, {0, -5})), darker(col, 0.2));
        }
    }
    c.fill(unite(capsule({20, 40}, {30, 52}, 1.2), capsule({30, 52}, {26, 60}, 1.2)), darker(kStone, 0.45));
    c.fill(unite(capsule({96, 74}, {104, 84}, 1.2), capsule({104, 84}, {112, 86}, 1.2)), darker(kStone, 0.45));
    return c;
}

Canvas rock() {
    Canvas c(128, 128);
    const Rgba stone = hex(0x9C8F8A);
    style::dropShadow(c, {64, 116}, 50, 8, 0.25);
    const Sdf r = roundPolygon({{10, 112}, {18, 60}, {46, 24}, {86, 20}, {112, 52}, {120, 112}}, 10);
    style::sticker(c, r, stone, outlineFor(stone), 5);
    c.fill(intersect(r, polygon({{46, 24}, {86, 20}, {74, 58}, {40, 62}})), lighter(stone, 0.25));
    c.fill(intersect(r, polygon({{86, 20}, {112, 52}, {120, 112}, {80, 112}, {74, 58}})), darker(stone, 0.15));
    c.fill(intersect(r, polygon({{10, 112}, {18, 60}, {40, 62}, {50, 112}})), darker(stone, 0.05));
    c.fill(intersect(r, capsule({40, 62}, {74, 58}, 1.5)), darker(stone, 0.3));
    c.fill(intersect(r, capsule({74, 58}, {80, 112}, 1.5)), darker(stone, 0.3));
    style::gloss(c, {44, 38}, 8, 4, 0.5);
    c.fill(intersect(r, ellipse({96, 96}, 12, 6)), hex(0x7DBA4A));
    return c;
}

}  // namespace

void addTerrain(SpriteSet& set) {
    set.beginGroup("Terrain",
                   "Ground, walls and steps, 128 px per world unit; `ground`, its `ground_<look>` variants and `wall` "
                   "tile in both directions (a level picks its ground look in its map's legend); `ground_top` tiles "
                   "sideways and sits on top of a `ground` column.");
    for (const GroundLook& look : groundLooks()) set.add(look.name, look.shows, groundTile(look));
    set.add("ground_top", "grass edge over soil; transparent above the grass line at 6 px", groundTop());
    set.add("ground_edge", "left end of a grassy ground run at a gap (mirror for the right end)", groundEdge());
    set.add("wall", "stone bricks for walls and steps, tiles both ways", wall());
    set.add("rock", "a boulder with a tuft of moss, transparent around it", rock());
}

}  // namespace artgen
