#include <cmath>

#include "CharacterArt.h"
#include "Style.h"

namespace artgen {

using namespace shape;

Rgba characterInk(const CharacterLook& look) {
    if (luminance(look.main) < 0.25) return hex(0x0E0B12);
    return outlineFor(look.main);
}

BodyGeom bodyGeometry(Body body) {
    switch (body) {
        case Body::Cube:
            return {roundRect({64, 80}, {44, 39}, 20), {70, 78}, 1.0, {64, 80}, 46};
        case Body::Round:
            return {ellipse({64, 80}, 45, 40), {70, 78}, 1.0, {64, 80}, 43};
        case Body::Egg:
            return {smoothUnite(circle({64, 86}, 35), circle({64, 58}, 27), 18), {69, 74}, 0.95, {64, 66}, 38};
        case Body::Tall:
            return {roundRect({64, 76}, {34, 45}, 30), {70, 66}, 0.95, {64, 62}, 36};
        case Body::Wide:
            return {ellipse({64, 88}, 50, 31), {70, 86}, 1.0, {64, 92}, 44};
        case Body::Ghost: {
            Sdf top = unite(circle({64, 62}, 40), rect(24, 62, 104, 102));
            std::vector<Sdf> bumps;
            bumps.reserve(4);
            for (int i = 0; i < 4; ++i) bumps.push_back(circle({34.0 + 20.0 * i, 102}, 10));
            return {smoothUnite(top, unite(std::move(bumps)), 3), {70, 64}, 1.0, {64, 62}, 40};
        }
        case Body::Pumpkin: {
            Sdf lobes = unite({ellipse({44, 84}, 27, 33), ellipse({84, 84}, 27, 33), ellipse({64, 82}, 28, 38)});
            return {lobes, {68, 82}, 1.0, {64, 80}, 40};
        }
        case Body::Flame: {
            Sdf base = circle({64, 90}, 32);
            Sdf tongue = roundPolygon({{34, 88}, {50, 14}, {66, 50}, {80, 22}, {96, 86}}, 6);
            Sdf side = roundPolygon({{30, 96}, {22, 52}, {48, 72}}, 4);
            return {smoothUnite(smoothUnite(base, tongue, 14), side, 10), {66, 90}, 0.95, {64, 86}, 32};
        }
        case Body::Snowman:
            return {smoothUnite(circle({64, 96}, 27), circle({64, 54}, 25), 6), {68, 52}, 0.85, {64, 54}, 25};
        case Body::Acorn:
            return {smoothUnite(ellipse({64, 80}, 38, 34), circle({64, 112}, 7), 18), {68, 86}, 0.95, {64, 66}, 40};
        case Body::Wool: {
            std::vector<Sdf> puffs{ellipse({64, 80}, 40, 34)};
            for (int i = 0; i < 11; ++i) {
                const double a = 2 * kPi * i / 11 + 0.2;
                puffs.push_back(circle(Vec2{64, 80} + Vec2{std::cos(a) * 38, std::sin(a) * 31}, 13));
            }
            return {unite(std::move(puffs)), {72, 78}, 0.9, {64, 78}, 44};
        }
        case Body::Gingerbread: {
            Sdf head = circle({64, 44}, 23);
            Sdf torso = roundRect({64, 86}, {23, 24}, 13);
            Sdf arms = unite(capsule({44, 76}, {22, 64}, 10), capsule({84, 76}, {106, 64}, 10));
            Sdf legs = unite(capsule({53, 100}, {44, 116}, 10), capsule({75, 100}, {84, 116}, 10));
            return {smoothUnite(smoothUnite(head, torso, 6), unite(arms, legs), 5), {67, 44}, 0.8, {64, 44}, 23};
        }
    }
    return {circle({64, 80}, 44), {70, 78}, 1.0, {64, 80}, 44};
}

namespace {
void drawSpots(Canvas& c, const CharacterLook& look, const Sdf& body) {
    const Rgba dark = darker(look.main, 0.3);
    const Rgba spot = look.id == 115 ? look.accent : (look.id == 125 ? lighter(look.main, 0.45) : dark);
    const Vec2 spots[] = {{30, 70}, {40, 98}, {96, 100}, {104, 72}, {52, 46}, {84, 44}};
    const double r[] = {8, 7, 7, 6, 5, 6};
    for (int i = 0; i < 6; ++i) c.fill(intersect(circle(spots[i], r[i]), body), spot);
    if (look.id == 115) c.fill(intersect(rect(61, 20, 65, 60), body), look.accent);
}

void drawBandages(Canvas& c, const CharacterLook& look, const Sdf& body) {
    const Rgba gap = darker(look.main, 0.35);
    for (int i = 0; i < 7; ++i) {
        const double y = 32 + i * 13;
        const double tilt = (i % 2 == 0) ? 4 : -4;
        Sdf strip = polygon({{20, y - tilt}, {108, y + tilt}, {108, y + 10 + tilt}, {20, y + 10 - tilt}});
        if (i % 2 == 1) c.fill(intersect(strip, body), lighter(look.main, 0.12));
        c.fill(intersect(shell(strip, 1.4), body), gap);
    }
}
}  // namespace

void drawPattern(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    const Sdf& body = g.sdf;
    const Rgba ink = characterInk(look);
    auto clipFill = [&](const Sdf& s, Rgba col) { c.fill(intersect(s, body), col); };
    switch (look.pattern) {
        case Pattern::None:
            break;
        case Pattern::Belly: {
            const Vec2 b{g.face.x - 2, g.face.y + 24 * g.faceScale};
            clipFill(ellipse(b, 27, 19), look.accent);
            break;
        }
        case Pattern::Stripes: {
            for (int i = 0; i < 3; ++i) {
                const double y = 66 + i * 15;
                clipFill(polygon({{14, y - 6}, {34, y}, {14, y + 5}}), ink);
                clipFill(polygon({{114, y - 6}, {94, y}, {114, y + 5}}), ink);
            }
            clipFill(polygon({{60, 36}, {68, 36}, {64, 50}}), ink);
            clipFill(polygon({{48, 38}, {55, 37}, {54, 48}}), ink);
            clipFill(polygon({{76, 37}, {83, 38}, {74, 48}}), ink);
            clipFill(ellipse({g.face.x, g.face.y + 18}, 20, 12), look.accent);
            break;
        }
        case Pattern::Spots:
            drawSpots(c, look, body);
            break;
        case Pattern::FaceMask: {
            const Vec2 f = g.face;
            Sdf mask = smoothUnite(unite(circle(f + Vec2{-13, -2}, 15), circle(f + Vec2{13, -2}, 15)),
                                   ellipse(f + Vec2{0, 16}, 24, 16), 6);
            clipFill(mask, look.accent);
            break;
        }
        case Pattern::Bandages:
            drawBandages(c, look, body);
            break;
        case Pattern::Rivets: {
            const Rgba rivet = lighter(look.main, 0.5);
            const Vec2 spots[] = {{32, 52}, {96, 52}, {32, 106}, {96, 106}};
            for (const Vec2& s : spots) {
                clipFill(circle(s, 3.6), darker(look.main, 0.35));
                clipFill(circle(s - Vec2{0.8, 0.8}, 2.2), rivet);
            }
            break;
        }
        case Pattern::Tape:
            clipFill(rect(56, 30, 74, 60), withAlpha(look.accent, 0.95));
            clipFill(rect(22, 96, 106, 99), withAlpha(darker(look.main, 0.2), 0.8));
            break;
        case Pattern::Icing: {
            const Rgba icing = kWhite;
            clipFill(arc({34, 70}, 10, 0.3, 2.4, 3.5), icing);
            clipFill(arc({94, 70}, 10, 0.7, 2.8, 3.5), icing);
            clipFill(arc({46, 108}, 9, -0.2, 1.6, 3.5), icing);
            clipFill(arc({82, 108}, 9, 1.5, 3.3, 3.5), icing);
            c.fill(circle({64, 76}, 4.2), hex(0xE8383D));
            c.fill(circle({64, 92}, 4.2), hex(0x3FBF5F));
            c.fill(circle({63, 75}, 1.4), withAlpha(kWhite, 0.8));
            c.fill(circle({63, 91}, 1.4), withAlpha(kWhite, 0.8));
            break;
        }
        case Pattern::Ribs: {
            const Rgba rib = darker(look.main, 0.25);
            c.fill(intersect(arc({100, 84}, 44, 2.55, 3.75, 3), body), rib);
            c.fill(intersect(arc({28, 84}, 44, -0.6, 0.6, 3), body), rib);
            break;
        }
        case Pattern::Chevrons: {
            const Rgba belly = lighter(look.main, 0.55);
            const Vec2 b{g.face.x - 3, 96};
            clipFill(ellipse(b, 22, 20), belly);
            for (int i = 0; i < 3; ++i) {
                for (int j = -1; j <= 1; ++j) {
                    const Vec2 p = b + Vec2{j * 11.0 + (i % 2) * 5.5 - 3, i * 9.0 - 8};
                    c.fill(intersect(arc(p + Vec2{0, -4}, 4, 0.5, 2.6, 2.2), ellipse(b, 21, 19)),
                           darker(look.main, 0.1));
                }
            }
            break;
        }
        case Pattern::Suit: {
            const Sdf panel = roundRect({64, 108}, {16, 8}, 4);
            clipFill(grow(panel, 2), darker(look.main, 0.25));
            clipFill(panel, hex(0xDDE6F2));
            c.fill(circle({57, 108}, 3), hex(0xE8383D));
            c.fill(circle({66, 108}, 3), hex(0x3D8BFF));
            c.fill(rect(71, 106, 77, 110), hex(0x3FBF5F));
            break;
        }
        case Pattern::EyePatch:
            clipFill(ellipse(g.face + Vec2{15, -3}, 15, 14), look.accent);
            break;
        case Pattern::AcornCap: {
            const Sdf cap = intersect(ellipse({64, 52}, 46, 26), halfPlane({0, 62}, {0, 1}));
            style::sticker(c, cap, look.accent, ink, 4);
            for (int i = 0; i < 8; ++i) {
                const double x = 22 + i * 12;
                c.fill(intersect(capsule({x, 26}, {x - 12, 62}, 1.2), grow(cap, -2)), darker(look.accent, 0.25));
                c.fill(intersect(capsule({x - 6, 26}, {x + 6, 62}, 1.2), grow(cap, -2)), darker(look.accent, 0.25));
            }
            c.fill(intersect(cap, halfPlane({0, 56}, {0, -1})), withAlpha(darker(look.accent, 0.2), 0.6));
            break;
        }
        case Pattern::Buttons:
            for (int i = 0; i < 3; ++i) {
                c.fill(circle({66, 86.0 + i * 11}, 3.8), ink);
                c.fill(circle({65, 85.0 + i * 11}, 1.2), withAlpha(kWhite, 0.5));
            }
            break;
    }
}

}  // namespace artgen
