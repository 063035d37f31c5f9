#include <cmath>
#include <string>

#include "Families.h"
#include "Noise.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

constexpr int kW = 256;
constexpr int kH = 128;

struct Slab {
    Canvas& c;
    Sdf body;
    Rgba base;
    Rgba ink;

    void clip(const Sdf& s, Rgba colour) const { c.fill(intersect(s, body), colour); }
    void clip(const Sdf& s, const Paint& paint) const { c.fill(intersect(s, body), paint); }
    void all(const Paint& paint) const { c.fill(body, paint); }
    void all(Rgba colour) const { c.fill(body, colour); }
};

// Mortar-lined bricks in staggered rows.
void bricks(const Slab& s, int rows, int perRow, double mortar, Rgba mortarColour, std::uint32_t seed) {
    s.clip(rect(0, 0, kW, kH), mortarColour);
    const double rh = static_cast<double>(kH) / rows;
    const double bw = static_cast<double>(kW) / perRow;
    for (int r = 0; r < rows; ++r) {
        const double off = (r % 2) * bw / 2;
        for (int i = -1; i <= perRow; ++i) {
            const double x0 = i * bw + off + mortar / 2;
            const double y0 = r * rh + mortar / 2;
            const Sdf b =
                roundRect({x0 + (bw - mortar) / 2, y0 + (rh - mortar) / 2}, {(bw - mortar) / 2, (rh - mortar) / 2}, 5);
            const double k = hash01(i + 7, r, seed) * 0.16 - 0.08;
            const Rgba col = k > 0 ? lighter(s.base, k) : darker(s.base, -k);
            s.clip(b, col);
            s.clip(subtract(b, translate(b, {0, 4})), lighter(col, 0.3));
            s.clip(subtract(b, translate(b, {0, -4})), darker(col, 0.18));
        }
    }
}

void wood(const Slab& s) {
    const int planks = 3;
    const double ph = static_cast<double>(kH) / planks;
    for (int p = 0; p < planks; ++p) {
        const double y0 = p * ph;
        const std::uint32_t seed = 11u + static_cast<std::uint32_t>(p);
        s.clip(rect(0, y0, kW, y0 + ph), [&, y0, seed](Vec2 q) {
            const double grain = valueNoiseWrapX({q.x / 32.0, (q.y - y0) / 5.0}, kW / 32, seed);
            const double t = 0.5 + 0.5 * std::sin((q.y - y0) * 0.5 + grain * 5.0);
            return mix(s.base, darker(s.base, 0.2), t * 0.6);
        });
        s.clip(rect(0, y0, kW, y0 + 3), darker(s.base, 0.45));
        s.clip(rect(0, y0 + 3, kW, y0 + 6), lighter(s.base, 0.25));
        const double seam = p % 2 == 0 ? 96 : 176;
        s.clip(rect(seam - 1.5, y0, seam + 1.5, y0 + ph), darker(s.base, 0.45));
        for (double x : {seam - 10, seam + 10}) {
            s.clip(circle({x, y0 + ph / 2 + 1}, 3.2), darker(s.base, 0.5));
            s.clip(circle({x - 0.8, y0 + ph / 2}, 1.5), lighter(s.base, 0.4));
        }
    }
}

void candy(const Slab& s) {
    s.all(style::vertical(0, lighter(s.base, 0.1), kH, darker(s.base, 0.1)));
    const Rgba frosting = hex(0xFFF5FA);
    std::vector<Sdf> drips{rect(0, 0, kW, 30)};
    for (int i = 0; i < 8; ++i) {
        const double x = 16 + i * 32;
        const double len = 40 + 22 * hash01(i, 1, 5);
        drips.push_back(capsule({x, 30}, {x, len}, 9));
    }
    const Sdf icing = unite(std::move(drips));
    s.clip(grow(icing, 2.5), darker(s.base, 0.3));
    s.clip(icing, frosting);
    s.clip(subtract(icing, translate(icing, {0, -5})), hex(0xF3D6E6));
    const Rgba sprinkle[] = {hex(0xFF5A7A), hex(0x4FC3F7), hex(0xFFD23E), hex(0x7CD36B), hex(0xB98CFF)};
    Scatter r(17);
    for (int i = 0; i < 26; ++i) {
        const Vec2 p{r.range(8, 248), r.range(8, 22)};
        const double a = r.range(0, kPi);
        s.clip(capsule(p - polar(3.5, a), p + polar(3.5, a), 1.8), sprinkle[i % 5]);
    }
    for (int i = 0; i < 10; ++i) {
        const Vec2 p{r.range(10, 246), r.range(70, 116)};
        s.clip(circle(p, 3), lighter(s.base, 0.35));
    }
}

void cobbles(const Slab& s, std::uint32_t seed, bool moss) {
    s.all(darker(s.base, 0.35));
    for (int row = 0; row < 4; ++row) {
        for (int i = -1; i < 9; ++i) {
            const double w = 30 + 8 * hash01(i, row, seed);
            const Vec2 p{i * 32.0 + (row % 2) * 16 + 16 + 4 * hash01(i, row, seed + 1), row * 32.0 + 16};
            const Sdf stone = roundRect(p, {w / 2 - 2, 13}, 9);
            const double k = hash01(i, row, seed + 2) * 0.2 - 0.1;
            const Rgba col = k > 0 ? lighter(s.base, k) : darker(s.base, -k);
            s.clip(stone, col);
            s.clip(subtract(stone, translate(stone, {-3, -4})), darker(col, 0.2));
            s.clip(subtract(stone, translate(stone, {2, 3})), lighter(col, 0.3));
        }
    }
    if (moss) {
        const Rgba green = hex(0x6FBF3A);
        std::vector<Sdf> tufts{rect(0, 0, kW, 14)};
        for (int i = 0; i < 16; ++i)
            tufts.push_back(circle({i * 16.0 + 8, 14 + 5 * hash01(i, 0, seed + 3)}, 8 + 3 * hash01(i, 1, seed)));
        const Sdf m = unite(std::move(tufts));
        s.clip(grow(m, 2), darker(green, 0.35));
        s.clip(m, green);
        s.clip(subtract(m, translate(m, {0, 4})), lighter(green, 0.3));
    }
}

void biscuit(const Slab& s) {
    s.all(style::vertical(0, lighter(s.base, 0.15), kH, darker(s.base, 0.12)));
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 8; ++i) {
            const Vec2 p{i * 32.0 + 16 + (row % 2) * 16, 40.0 + row * 44};
            s.clip(circle(p, 5.5), darker(s.base, 0.35));
            s.clip(circle(p + Vec2{-1, -1}, 3), darker(s.base, 0.18));
        }
    }
    s.clip(shell(roundRect({128, 64}, {116, 52}, 14), 3), withAlpha(lighter(s.base, 0.35), 0.8));
}

void cheese(const Slab& s) {
    s.all(style::vertical(0, lighter(s.base, 0.2), kH, darker(s.base, 0.08)));
    Scatter r(23);
    for (int i = 0; i < 14; ++i) {
        const Vec2 p{r.range(10, 246), r.range(22, 112)};
        const double rad = r.range(5, 13);
        s.clip(circle(p, rad), darker(s.base, 0.22));
        s.clip(intersect(circle(p, rad), circle(p + Vec2{-3, -3}, rad)), darker(s.base, 0.1));
    }
}

void sandstone(const Slab& s) {
    s.all([&](Vec2 q) {
        const double w =
            std::sin(q.x * 2 * kPi / 128.0 + q.y * 0.05) * 4 + valueNoiseWrapX({q.x / 32, q.y / 16}, 8, 31) * 6;
        const int band = static_cast<int>(std::floor((q.y + w) / 22.0));
        const double k = (band % 3) * 0.08;
        return darker(lighter(s.base, 0.12), k);
    });
    Scatter r(29);
    for (int i = 0; i < 24; ++i)
        s.clip(circle({r.range(4, 252), r.range(8, 120)}, r.range(1, 2.2)), darker(s.base, 0.3));
}

void crate(const Slab& s) {
    s.all(s.base);
    for (int p = 0; p < 2; ++p) {
        const double x0 = p * 128.0;
        const Sdf frame = subtract(rect(x0, 0, x0 + 128, kH), rect(x0 + 14, 14, x0 + 114, kH - 14));
        s.clip(frame, darker(s.base, 0.15));
        s.clip(capsule({x0 + 18, 18}, {x0 + 110, kH - 18}, 7), darker(s.base, 0.15));
        s.clip(capsule({x0 + 18, 18}, {x0 + 110, kH - 18}, 4), lighter(s.base, 0.1));
        s.clip(shell(rect(x0 + 14, 14, x0 + 114, kH - 14), 2), darker(s.base, 0.45));
        s.clip(rect(x0 + 126, 0, x0 + 130, kH), darker(s.base, 0.5));
        for (Vec2 n : {Vec2{x0 + 7, 7}, Vec2{x0 + 121, 7}, Vec2{x0 + 7, 121}, Vec2{x0 + 121, 121}})
            s.clip(circle(n, 2.5), darker(s.base, 0.55));
    }
}

void cake(const Slab& s) {
    const Rgba sponge = s.base;
    s.all(sponge);
    const Rgba cream = hex(0xFFF6F0);
    const Rgba jam = hex(0xD8344F);
    s.clip(rect(0, 0, kW, 22), cream);
    s.clip(rect(0, 56, kW, 66), cream);
    s.clip(rect(0, 66, kW, 72), jam);
    s.clip(rect(0, 100, kW, 106), cream);
    for (int i = 0; i < 8; ++i) {
        const Vec2 b{i * 32.0 + 16, 14};
        s.clip(roundPolygon({b + Vec2{-9, -4}, b + Vec2{9, -4}, b + Vec2{0, 10}}, 3), jam);
        s.clip(circle(b + Vec2{-3, -1}, 1.2), hex(0xFFE08A));
        s.clip(circle(b + Vec2{3, 2}, 1.2), hex(0xFFE08A));
    }
}

void ice(const Slab& s) {
    s.all(style::vertical(0, lighter(s.base, 0.35), kH, darker(s.base, 0.1)));
    for (int i = 0; i < 5; ++i) {
        const double x = 20 + i * 52;
        s.clip(polygon({{x, kH}, {x + 14, kH}, {x + 54, 0}, {x + 40, 0}}), withAlpha(kWhite, 0.28));
        s.clip(polygon({{x + 20, kH}, {x + 25, kH}, {x + 65, 0}, {x + 60, 0}}), withAlpha(kWhite, 0.2));
    }
    s.clip(unite(capsule({60, 70}, {80, 86}, 1.2), capsule({80, 86}, {76, 104}, 1.2)), withAlpha(kWhite, 0.7));
    s.clip(unite(capsule({190, 50}, {176, 66}, 1.2), capsule({190, 50}, {206, 60}, 1.2)), withAlpha(kWhite, 0.7));
    std::vector<Sdf> snow{rect(0, 0, kW, 16)};
    for (int i = 0; i < 12; ++i) snow.push_back(circle({i * 22.0 + 11, 16}, 8 + 4 * hash01(i, 3, 41)));
    const Sdf cap = unite(std::move(snow));
    s.clip(grow(cap, 2), darker(s.base, 0.25));
    s.clip(cap, kWhite);
    s.clip(subtract(cap, translate(cap, {0, -4})), hex(0xD6F1F5));
}

void hedge(const Slab& s) {
    s.all(darker(s.base, 0.25));
    for (int row = 0; row < 5; ++row) {
        for (int i = -1; i < 12; ++i) {
            const Vec2 p{i * 24.0 + (row % 2) * 12, row * 28.0 + 8};
            const double r = 15 + 3 * hash01(i, row, 51);
            const Rgba col = row % 2 == 0 ? s.base : lighter(s.base, 0.12);
            s.clip(circle(p, r), col);
            s.clip(subtract(circle(p, r), circle(p + Vec2{2, 3}, r)), lighter(col, 0.3));
        }
    }
    Scatter r(53);
    for (int i = 0; i < 7; ++i) {
        const Vec2 p{r.range(12, 244), r.range(30, 110)};
        for (int k = 0; k < 5; ++k) s.clip(circle(p + polar(3.5, k * 2 * kPi / 5), 2.6), hex(0xFFF3F8));
        s.clip(circle(p, 2), hex(0xFFD23E));
    }
}

void lavaRock(const Slab& s) {
    s.all([&](Vec2 q) {
        const double n = valueNoiseWrapX({q.x / 24, q.y / 24}, kW / 24 + 1, 61);
        return mix(darker(s.base, 0.2), s.base, n);
    });
    const Rgba glow = hex(0xFF8A1E);
    const Vec2 cracks[][3] = {{{20, 30}, {44, 56}, {36, 90}},
                              {{90, 10}, {110, 48}, {140, 60}},
                              {{150, 100}, {176, 76}, {210, 84}},
                              {{220, 20}, {236, 50}, {230, 70}},
                              {{70, 120}, {84, 96}, {110, 100}}};
    for (const auto& c : cracks) {
        const Sdf line = unite(capsule(c[0], c[1], 2.2), capsule(c[1], c[2], 2.2));
        s.c.fill(intersect(grow(line, 5), s.body), withAlpha(glow, 0.35), 8);
        s.clip(line, glow);
        s.clip(grow(line, -1.2), hex(0xFFE14A));
    }
}

void metal(const Slab& s) {
    s.all(style::vertical(0, lighter(s.base, 0.25), kH, darker(s.base, 0.15)));
    for (int p = 0; p < 2; ++p) {
        const double x0 = p * 128.0;
        s.clip(rect(x0 + 126, 0, x0 + 130, kH), darker(s.base, 0.4));
        s.clip(rect(x0 + 130, 0, x0 + 132, kH), lighter(s.base, 0.4));
        for (Vec2 n : {Vec2{x0 + 14, 14}, Vec2{x0 + 114, 14}, Vec2{x0 + 14, 114}, Vec2{x0 + 114, 114}}) {
            s.clip(circle(n, 5), darker(s.base, 0.35));
            s.clip(circle(n - Vec2{1, 1}, 3.4), lighter(s.base, 0.45));
        }
    }
    s.clip(polygon({{40, kH}, {70, kH}, {110, 0}, {80, 0}}), withAlpha(kWhite, 0.18));
    s.clip(polygon({{170, kH}, {182, kH}, {222, 0}, {210, 0}}), withAlpha(kWhite, 0.14));
}

void turf(const Slab& s) {
    const Rgba dirt = hex(0x9A6234);
    s.all(dirt);
    Scatter r(71);
    for (int i = 0; i < 18; ++i)
        s.clip(ellipse({r.range(6, 250), r.range(84, 122)}, r.range(3, 6), r.range(2, 4)), darker(dirt, 0.25));
    std::vector<Sdf> grass{rect(0, 0, kW, 60)};
    for (int i = 0; i < 16; ++i) grass.push_back(circle({i * 16.0 + 8, 62 + 5 * hash01(i, 0, 73)}, 9));
    const Sdf g = unite(std::move(grass));
    s.clip(grow(g, 2.5), darker(s.base, 0.4));
    s.clip(g, s.base);
    s.clip(subtract(g, translate(g, {0, -6})), darker(s.base, 0.15));
    for (int i = 0; i < 20; ++i) {
        const Vec2 p{r.range(6, 250), r.range(16, 50)};
        s.clip(roundPolygon({p + Vec2{-3, 6}, p + Vec2{3, 6}, p + Vec2{1, -6}}, 0.8), lighter(s.base, 0.35));
    }
}

void crystal(const Slab& s) {
    s.all(s.base);
    for (int i = -1; i < 9; ++i) {
        for (int row = 0; row < 2; ++row) {
            const double x = i * 32.0 + row * 16;
            const double y = row * 64.0;
            const Sdf d = polygon({{x + 16, y}, {x + 32, y + 32}, {x + 16, y + 64}, {x, y + 32}});
            const double k = hash01(i, row, 81) * 0.3;
            s.clip(d, lighter(s.base, k));
            s.clip(polygon({{x + 16, y}, {x + 32, y + 32}, {x + 16, y + 32}}), withAlpha(kWhite, 0.22));
            s.clip(shell(d, 1.6), withAlpha(darker(s.base, 0.3), 0.8));
        }
    }
}

void jelly(const Slab& s) {
    s.all(style::vertical(0, lighter(s.base, 0.3), kH, darker(s.base, 0.15)));
    Scatter r(91);
    for (int i = 0; i < 14; ++i) {
        const Vec2 p{r.range(10, 246), r.range(30, 112)};
        const double rad = r.range(3, 8);
        s.clip(shell(circle(p, rad), 1.6), withAlpha(kWhite, 0.55));
        s.clip(circle(p + Vec2{-rad * 0.35, -rad * 0.35}, rad * 0.25), withAlpha(kWhite, 0.8));
    }
    s.clip(capsule({24, 18}, {232, 18}, 5), withAlpha(kWhite, 0.45));
}

void marshmallow(const Slab& s) {
    s.all(darker(s.base, 0.15));
    for (int i = 0; i < 4; ++i) {
        const Sdf puff = roundRect({i * 64.0 + 32, 64}, {29, 58}, 24);
        s.clip(puff, style::vertical(6, lighter(s.base, 0.35), 122, s.base));
        s.clip(subtract(puff, translate(puff, {0, -6})), darker(s.base, 0.08));
        style::gloss(s.c, {i * 64.0 + 18, 24}, 7, 4, 0.7);
    }
}

void melon(const Slab& s) {
    s.all(s.base);
    const Rgba rindLight = hex(0xC8F2A0);
    const Rgba rind = hex(0x3FA34D);
    s.clip(rect(0, 96, kW, 106), rindLight);
    s.clip(rect(0, 106, kW, kH), rind);
    for (int i = 0; i < 8; ++i) s.clip(rect(i * 32.0 + 10, 106, i * 32.0 + 20, kH), darker(rind, 0.2));
    Scatter r(101);
    for (int i = 0; i < 14; ++i) {
        const Vec2 p{i * 18.0 + 10, r.range(24, 80)};
        s.clip(rotateAbout(ellipse(p, 3, 5), p, r.range(-0.4, 0.4)), hex(0x2A2238));
        s.clip(circle(p + Vec2{-0.8, -1.6}, 1), withAlpha(kWhite, 0.7));
    }
}

void candyStripes(const Slab& s) {
    s.all(hex(0xFFF7FC));
    for (int i = -4; i < 12; ++i) {
        const double x = i * 32.0;
        s.clip(polygon({{x, kH}, {x + 16, kH}, {x + 16 + 64, 0}, {x + 64, 0}}), s.base);
    }
    s.clip(capsule({20, 20}, {236, 20}, 4), withAlpha(kWhite, 0.55));
}

struct Material {
    const char* shows;
    Rgba colour;
    void (*draw)(const Slab&);
};

// Colours follow the platform colour table, so the level particles that take
// the platform's colour match its sprite.
const Material kMaterials[20] = {
    {"wooden planks", rgb(0.71, 0.36, 0.16), wood},
    {"amethyst bricks", rgb(0.7, 0.5, 0.7), [](const Slab& s) { bricks(s, 3, 4, 6, darker(s.base, 0.35), 3); }},
    {"pink frosted candy cake with sprinkles", rgb(0.92, 0.53, 0.81), candy},
    {"rose cobblestones", rgb(0.77, 0.57, 0.58), [](const Slab& s) { cobbles(s, 7, false); }},
    {"peach biscuit", rgb(1, 0.7, 0.46), biscuit},
    {"cheese", rgb(0.98, 0.94, 0.27), cheese},
    {"layered sandstone", rgb(0.89, 0.67, 0.36), sandstone},
    {"wooden crates", rgb(0.89, 0.61, 0.29), crate},
    {"strawberry layer cake", rgb(0.89, 0.61, 0.64), cake},
    {"snow-capped ice", rgb(0.28, 0.83, 0.81), ice},
    {"flowering hedge", rgb(0.18, 0.58, 0.29), hedge},
    {"lava rock with glowing cracks", rgb(0.48, 0.05, 0.2), lavaRock},
    {"riveted steel plates", rgb(0.7, 0.7, 0.93), metal},
    {"grass turf over soil", rgb(0.23, 0.74, 0.24), turf},
    {"blue crystal tiles", rgb(0.5, 0.7, 0.93), crystal},
    {"mint jelly", rgb(0.71, 0.94, 0.72), jelly},
    {"marshmallow pillows", rgb(0.95, 0.73, 0.73), marshmallow},
    {"watermelon slab", rgb(0.97, 0.47, 0.5), melon},
    {"mossy stones", rgb(0.68, 0.7, 0.47), [](const Slab& s) { cobbles(s, 13, true); }},
    {"bubblegum candy stripes", rgb(0.99, 0.68, 0.93), candyStripes},
};

Canvas platform(const Material& m) {
    Canvas c(kW, kH);
    const Sdf outer = roundRect({kW / 2.0, kH / 2.0}, {kW / 2.0 - 1, kH / 2.0 - 1}, 16);
    const Sdf body = grow(outer, -4);
    const Rgba ink = outlineFor(m.colour);
    c.fill(outer, ink);
    const Slab s{c, body, m.colour, ink};
    c.fill(body, m.colour);
    m.draw(s);
    // Light on the top edge, shade along the bottom.
    c.fill(subtract(body, translate(body, {0, 6})), withAlpha(kWhite, 0.35));
    c.fill(subtract(body, translate(body, {0, -8})), withAlpha(kInk, 0.22));
    return c;
}

}  // namespace

void addPlatforms(SpriteSet& set) {
    set.beginGroup("Platforms and destructible obstacles",
                   "Resource names `500` to `519`, platform n = `500 + n`. 256x128, a slab 2 world units wide and 1 "
                   "high at 128 px per unit; it fills the whole image (rounded corners, dark rim), so stretch it over "
                   "the collider box. The same sprite serves the platform body, its top and the destructible "
                   "obstacles. Main colours follow the platform colour table.");
    for (int i = 0; i < 20; ++i) set.add(std::to_string(500 + i), kMaterials[i].shows, platform(kMaterials[i]));
}

}  // namespace artgen
