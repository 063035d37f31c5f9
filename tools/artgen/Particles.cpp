#include <cmath>

#include "Families.h"
#include "Flame.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

Canvas dot() {
    Canvas c(64, 64);
    c.fill(circle({32, 32}, 20), withAlpha(kWhite, 0.6), 22);
    c.fill(circle({32, 32}, 15), kWhite, 8);
    return c;
}

Canvas spark() {
    Canvas c(64, 64);
    const Vec2 o{32, 32};
    c.fill(circle(o, 10), withAlpha(kWhite, 0.6), 24);
    c.fill(star(o, 30, 5, 4, 0), kWhite);
    c.fill(star(o, 16, 4, 4, kPi / 4), withAlpha(kWhite, 0.8));
    return c;
}

Canvas starParticle() {
    Canvas c(64, 64);
    const Sdf st = star({32, 34}, 28, 13, 5, 0);
    const Rgba gold = hex(0xFFD23E);
    style::sticker(c, st, gold, darker(gold, 0.45), 3);
    c.fill(star({32, 34}, 16, 7.5, 5, 0), lighter(gold, 0.4));
    style::gloss(c, {24, 24}, 4, 2.5, 0.8);
    return c;
}

Canvas debris() {
    // Light grey so the particle colour tints it (platform or block colour).
    Canvas c(64, 64);
    const Rgba grey = hex(0xE6E6E6);
    const Sdf chip = roundPolygon({{10, 22}, {30, 8}, {56, 18}, {50, 50}, {20, 56}}, 3);
    style::sticker(c, chip, grey, hex(0x6E6E6E), 3);
    c.fill(intersect(chip, polygon({{30, 8}, {56, 18}, {34, 30}})), kWhite);
    c.fill(intersect(chip, polygon({{34, 30}, {56, 18}, {50, 50}, {20, 56}})), hex(0xBDBDBD));
    return c;
}

Canvas smoke() {
    Canvas c(64, 64);
    const Rgba puff = hex(0xF2F2F2);
    const Sdf cloud = unite({circle({24, 36}, 14), circle({40, 34}, 15), circle({32, 22}, 13), circle({44, 46}, 9)});
    c.fill(cloud, withAlpha(puff, 0.9), 8);
    c.fill(subtract(cloud, translate(cloud, {-3, -4})), withAlpha(hex(0xBDBDBD), 0.5), 6);
    return c;
}

Canvas fireball() {
    // White and grey: the game tints it with the character colour.
    Canvas c(128, 64);
    const Vec2 head{92, 32};
    const Sdf tail = [head](Vec2 p) {
        const double t = clamp01((head.x - p.x) / 84.0);
        const double half = 20 * (1 - t) + 2 * t;
        return std::max(std::abs(p.y - head.y) - half, std::max(8 - p.x, p.x - head.x));
    };
    c.fill(tail, withAlpha(kWhite, 0.35), 10);
    c.fill(grow(tail, -4), withAlpha(kWhite, 0.6), 6);
    c.fill(circle(head, 26), withAlpha(kWhite, 0.45), 14);
    c.fill(circle(head, 20), style::radial(head + Vec2{-6, -6}, 26, kWhite, hex(0xC8C8C8)));
    c.fill(circle(head + Vec2{-3, -3}, 11), kWhite);
    c.fill(ellipse(head + Vec2{-9, -9}, 5, 3), kWhite);
    return c;
}

Canvas fireAura() {
    // The hero's fire-mode flame: its round bottom holds the 0.6-unit hero,
    // the tongues stream back as it runs; red-rimmed so it reads on sand and
    // frost as well as on the sky.
    Canvas c(192, 192);
    const Vec2 base{112, 130};
    const FlameColours fierce{hex(0xE8361A), hex(0xFF8A1C), hex(0xFFE16A)};
    drawFlame(c, base, 50, fierce, -0.35);
    return c;
}

}  // namespace

void addParticles(SpriteSet& set) {
    set.beginGroup("Particles and projectile",
                   "Small sprites for particle systems (64x64, drawn at any size) and the fire projectile. "
                   "`particle`, `spark`, `debris`, `smoke` and `fireball` are white or grey so the start colour "
                   "or sprite colour gives them their colour; `star` is gold.");
    set.add("particle", "soft round dot, tintable", dot());
    set.add("spark", "four-point sparkle, tintable", spark());
    set.add("star", "gold five-point star", starParticle());
    set.add("debris", "broken chip, light grey, tintable", debris());
    set.add("smoke", "soft smoke puff, light grey, tintable", smoke());
    set.add("fireball", "projectile flying right, 1 by 0.5 units, white and grey, tintable", fireball());
    set.add("fireaura",
            "the hero's flame in fire mode, 1.5 by 1.5 units, drawn behind it; the round bottom's centre lies "
            "0.125 units right of and 0.27 units below the image centre",
            fireAura());
}

}  // namespace artgen
