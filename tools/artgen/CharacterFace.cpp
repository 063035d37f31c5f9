#include <cmath>

#include "CharacterArt.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

constexpr Rgba kTongue{1.0, 0.45, 0.55, 1.0};
constexpr Rgba kMouthInside{0.55, 0.12, 0.2, 1.0};
constexpr Rgba kGlow{0.55, 1.0, 0.98, 1.0};

struct Face {
    Canvas& c;
    const CharacterLook& look;
    const Sdf& clip;
    Vec2 at;
    double s;
    Rgba ink;

    Vec2 p(double x, double y) const { return at + Vec2{x * s, y * s}; }

    void closedEye(Vec2 e, double r) const { c.fill(arc(e + Vec2{0, -3 * s}, r * s, 0.45, kPi - 0.45, 3.4 * s), ink); }

    void bigEye(Vec2 e, double rx, double ry) const {
        c.outlined(ellipse(e, rx * s, ry * s), kWhite, ink, 2.6 * s);
        const Vec2 pupil = e + Vec2{rx * 0.28 * s, ry * 0.12 * s};
        c.fill(ellipse(pupil, rx * 0.62 * s, ry * 0.6 * s), ink);
        c.fill(circle(pupil + Vec2{-rx * 0.22 * s, -ry * 0.24 * s}, rx * 0.24 * s), kWhite);
        c.fill(circle(pupil + Vec2{rx * 0.22 * s, ry * 0.24 * s}, rx * 0.1 * s), kWhite);
    }

    void dotEye(Vec2 e, double r, Rgba colour) const {
        c.fill(ellipse(e, r * 0.8 * s, r * s), colour);
        c.fill(circle(e + Vec2{-r * 0.25 * s, -r * 0.4 * s}, r * 0.3 * s), kWhite);
    }

    void pair(double spacing, auto&& one) const {
        one(p(-spacing, 0));
        one(p(spacing, 0));
    }
};

// Lit eyes blink by dimming to a thin line.
void drawLitBlink(const Face& f) {
    Canvas& c = f.c;
    const Rgba ink = f.ink;
    const double s = f.s;
    if (f.look.eyes == Eyes::Visor)
        c.outlined(roundRect(f.p(0, 0), {27 * s, 12 * s}, 10 * s), hex(0x1B2440), ink, 2.6 * s);
    if (f.look.eyes == Eyes::Knight) {
        c.fill(grow(roundRect(f.p(2, 0), {26 * s, 5 * s}, 4 * s), 2 * s), darker(f.look.main, 0.3));
        c.fill(roundRect(f.p(2, 0), {26 * s, 5 * s}, 4 * s), hex(0x15121C));
        return;
    }
    f.pair(11, [&](Vec2 e) { c.fill(roundRect(e, {5 * s, 1.2 * s}, 1.2 * s), withAlpha(kGlow, 0.8)); });
}

// Other eyes blink shut: lids over what the face paints around them.
void drawClosedBlink(const Face& f) {
    Canvas& c = f.c;
    const Rgba ink = f.ink;
    const double s = f.s;
    const double sp = f.look.eyes == Eyes::Cyclops ? 0 : 14;
    if (f.look.eyes == Eyes::Mask)
        c.fill(intersect(unite(ellipse(f.p(-14, 0), 14 * s, 10 * s), ellipse(f.p(14, 0), 14 * s, 10 * s)), f.clip),
               f.look.accent);
    if (f.look.eyes == Eyes::Panda) {
        c.fill(rotateAbout(ellipse(f.p(-15, 1), 10 * s, 12 * s), f.p(-15, 1), 0.5), f.look.accent);
        c.fill(rotateAbout(ellipse(f.p(15, 1), 10 * s, 12 * s), f.p(15, 1), -0.5), f.look.accent);
    }
    if (f.look.eyes == Eyes::Ninja)
        c.fill(intersect(roundRect(f.p(2, 0), {60 * s, 9 * s}, 8 * s), f.clip), hex(0xFFD9B0));
    const Rgba lid = (f.look.eyes == Eyes::Panda || f.look.eyes == Eyes::Mask) ? kWhite : ink;
    if (sp == 0) {
        c.fill(arc(f.p(2, -6), 10 * s, 0.45, kPi - 0.45, 3.6 * s), ink);
    } else {
        c.fill(arc(f.p(-sp, -3), 6 * s, 0.45, kPi - 0.45, 3.4 * s), lid);
        c.fill(arc(f.p(sp, -3), 6 * s, 0.45, kPi - 0.45, 3.4 * s), lid);
    }
}

void drawEyes(const Face& f, bool blink) {
    Canvas& c = f.c;
    const Rgba ink = f.ink;
    const double s = f.s;
    const bool lit = f.look.eyes == Eyes::Visor || f.look.eyes == Eyes::Helmet || f.look.eyes == Eyes::Knight ||
                     f.look.eyes == Eyes::Jack;
    if (blink) {
        if (lit)
            drawLitBlink(f);
        else
            drawClosedBlink(f);
        return;
    }
    switch (f.look.eyes) {
        case Eyes::Big:
            f.pair(14, [&](Vec2 e) { f.bigEye(e, 9.5, 11.5); });
            break;
        case Eyes::Dots:
            f.pair(14, [&](Vec2 e) { f.dotEye(e, 6.5, ink); });
            break;
        case Eyes::Happy:
            f.pair(14, [&](Vec2 e) {
                c.fill(arc(e + Vec2{0, 3 * s}, 6 * s, kPi + 0.45, 2 * kPi - 0.45, 3.6 * s), ink);
            });
            break;
        case Eyes::Sleepy:
            f.pair(14, [&](Vec2 e) {
                c.outlined(ellipse(e, 9 * s, 10 * s), kWhite, ink, 2.4 * s);
                c.fill(ellipse(e + Vec2{2.5 * s, 3 * s}, 5 * s, 5.5 * s), ink);
                c.fill(circle(e + Vec2{1 * s, 1.5 * s}, 1.6 * s), kWhite);
                const Sdf lid = intersect(ellipse(e, 9 * s, 10 * s), halfPlane(e + Vec2{0, -1 * s}, {0.12, -1}));
                c.fill(lid, darker(f.look.main, 0.15));
                c.fill(intersect(grow(ellipse(e, 9 * s, 10 * s), 1.5 * s),
                                 shell(halfPlane(e + Vec2{0, -1 * s}, {0.12, -1}), 2.6 * s)),
                       ink);
            });
            break;
        case Eyes::Angry:
            f.pair(14, [&](Vec2 e) { f.dotEye(e + Vec2{0, 2 * s}, 6, ink); });
            c.fill(capsule(f.p(-22, -11), f.p(-7, -6), 2.6 * s), ink);
            c.fill(capsule(f.p(22, -11), f.p(7, -6), 2.6 * s), ink);
            break;
        case Eyes::Oval:
            f.pair(13, [&](Vec2 e) {
                c.fill(ellipse(e, 6 * s, 10 * s), ink);
                c.fill(ellipse(e + Vec2{-1.8 * s, -3.5 * s}, 2.2 * s, 3.2 * s), kWhite);
            });
            break;
        case Eyes::Cyclops:
            f.bigEye(f.p(2, -4), 16, 17);
            c.fill(capsule(f.p(-16, -26), f.p(18, -24), 2.6 * s), ink);
            break;
        case Eyes::Visor: {
            const Sdf visor = roundRect(f.p(0, 0), {27 * s, 12 * s}, 10 * s);
            c.outlined(visor, hex(0x1B2440), ink, 2.6 * s);
            f.pair(11, [&](Vec2 e) {
                c.fill(roundRect(e, {6 * s, 4.5 * s}, 3 * s), withAlpha(kGlow, 0.5), 4 * s);
                c.fill(roundRect(e, {5 * s, 4 * s}, 3 * s), kGlow);
            });
            c.fill(intersect(visor, capsule(f.p(-22, -8), f.p(-12, -8), 1.5 * s)), withAlpha(kWhite, 0.35));
            break;
        }
        case Eyes::Owl:
            f.pair(15, [&](Vec2 e) {
                c.outlined(circle(e, 13 * s), lighter(f.look.main, 0.55), ink, 2.6 * s);
                c.fill(circle(e, 9.5 * s), kWhite);
                c.fill(circle(e + Vec2{2 * s, 1 * s}, 6 * s), ink);
                c.fill(circle(e + Vec2{0.5 * s, -1 * s}, 2 * s), kWhite);
            });
            break;
        case Eyes::Jack:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 e = f.p(side * 15, -5);
                const Sdf tri = roundPolygon(
                    {e + Vec2{-9 * s, 6 * s}, e + Vec2{9 * s, 6 * s}, e + Vec2{side * 2 * s, -9 * s}}, 2 * s);
                c.fill(tri, hex(0x3A1606));
                c.fill(intersect(tri, halfPlane(e + Vec2{0, 1 * s}, {0, -1})), hex(0xFFD23E));
            }
            break;
        case Eyes::Ninja:
            c.fill(intersect(roundRect(f.p(2, 0), {60 * s, 9 * s}, 8 * s), f.clip), hex(0xFFD9B0));
            f.pair(13, [&](Vec2 e) { f.dotEye(e + Vec2{0, 1 * s}, 5, hex(0x0E0B12)); });
            c.fill(capsule(f.p(-20, -8), f.p(-7, -5), 2 * s), hex(0x0E0B12));
            c.fill(capsule(f.p(20, -8), f.p(7, -5), 2 * s), hex(0x0E0B12));
            break;
        case Eyes::Stalks:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 base = f.p(side * 12, -6);
                const Vec2 tip = f.p(side * 17, -30);
                c.outlined(capsule(base, tip, 3.2 * s), f.look.main, ink, 2.4 * s);
                f.bigEye(tip + Vec2{0, -4 * s}, 8, 9);
            }
            break;
        case Eyes::Frog:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 e = f.p(side * 17, -20);
                c.outlined(circle(e, 13 * s), f.look.main, ink, 2.8 * s);
                f.bigEye(e + Vec2{0, 1 * s}, 8, 9);
            }
            break;
        case Eyes::Mask:
            c.fill(
                intersect(smoothUnite(ellipse(f.p(-14, 0), 14 * s, 10 * s), ellipse(f.p(14, 0), 14 * s, 10 * s), 4 * s),
                          f.clip),
                f.look.accent);
            f.pair(14, [&](Vec2 e) {
                c.fill(circle(e, 6 * s), kWhite);
                c.fill(circle(e + Vec2{1.5 * s, 0.5 * s}, 3.8 * s), ink);
                c.fill(circle(e + Vec2{0.6 * s, -0.8 * s}, 1.2 * s), kWhite);
            });
            break;
        case Eyes::Panda:
            c.fill(rotateAbout(ellipse(f.p(-15, 1), 10 * s, 12 * s), f.p(-15, 1), 0.5), f.look.accent);
            c.fill(rotateAbout(ellipse(f.p(15, 1), 10 * s, 12 * s), f.p(15, 1), -0.5), f.look.accent);
            f.pair(14, [&](Vec2 e) {
                c.fill(circle(e, 5 * s), kWhite);
                c.fill(circle(e + Vec2{1.2 * s, 0.6 * s}, 3 * s), ink);
            });
            break;
        case Eyes::Peek:
            f.bigEye(f.p(-12, 0), 8.5, 10);
            c.fill(capsule(f.p(6, 0), f.p(20, -1), 2.2 * s), ink);
            break;
        case Eyes::Helmet: {
            const Sdf glass = ellipse(f.p(2, 2), 32 * s, 25 * s);
            c.outlined(glass, style::vertical(f.at.y - 25 * s, hex(0x2B3F8F), f.at.y + 25 * s, hex(0x12163A)), ink,
                       3 * s);
            c.fill(intersect(glass, arc(f.p(-4, 6), 24 * s, kPi * 1.05, kPi * 1.45, 3.5 * s)), withAlpha(kWhite, 0.6));
            f.pair(11, [&](Vec2 e) {
                c.fill(circle(e + Vec2{2 * s, 2 * s}, 6 * s), withAlpha(kGlow, 0.4), 4 * s);
                c.fill(ellipse(e + Vec2{2 * s, 2 * s}, 4 * s, 5 * s), kGlow);
            });
            break;
        }
        case Eyes::Knight: {
            const Sdf slit = roundRect(f.p(2, 0), {26 * s, 5 * s}, 4 * s);
            c.fill(grow(slit, 2 * s), darker(f.look.main, 0.3));
            c.fill(slit, hex(0x15121C));
            f.pair(10, [&](Vec2 e) { c.fill(circle(e + Vec2{2 * s, 0}, 2.6 * s), hex(0xFFE68A)); });
            for (int i = -1; i <= 1; ++i) c.fill(circle(f.p(4 + i * 8, 14), 1.8 * s), darker(f.look.main, 0.45));
            break;
        }
        case Eyes::WoolFace: {
            const Sdf face = ellipse(f.p(0, 6), 25 * s, 24 * s);
            c.outlined(face, f.look.accent, ink, 2.5 * s);
            f.pair(10, [&](Vec2 e) { f.bigEye(e + Vec2{0, 2 * s}, 6.5, 7.5); });
            c.fill(arc(f.p(1, 14), 5 * s, 0.4, kPi - 0.4, 2.6 * s), lighter(f.look.accent, 0.55));
            c.fill(ellipse(f.p(1, 11), 3.5 * s, 2.4 * s), hex(0xF6A5B8));
            break;
        }
    }
}

void drawMouth(const Face& f) {
    Canvas& c = f.c;
    const Rgba ink = f.ink;
    const double s = f.s;
    switch (f.look.mouth) {
        case Mouth::None:
            break;
        case Mouth::Smile:
            c.fill(arc(f.p(1, 9), 8 * s, 0.55, kPi - 0.55, 3.2 * s), ink);
            break;
        case Mouth::Open: {
            const Sdf m = intersect(circle(f.p(1, 11), 9 * s), halfPlane(f.p(0, 11), {0, -1}));
            c.outlined(m, kMouthInside, ink, 2.4 * s);
            c.fill(intersect(m, circle(f.p(2, 21), 6 * s)), kTongue);
            break;
        }
        case Mouth::Tongue:
            c.outlined(roundRect(f.p(5, 20), {5 * s, 6 * s}, 4.5 * s), kTongue, ink, 2.2 * s);
            c.fill(capsule(f.p(5, 16), f.p(5, 22), 0.9 * s), darker(kTongue, 0.25));
            c.fill(arc(f.p(1, 9), 9 * s, 0.5, kPi - 0.5, 3.2 * s), ink);
            break;
        case Mouth::Fangs: {
            const Sdf m = intersect(ellipse(f.p(2, 17), 15 * s, 10 * s), halfPlane(f.p(0, 17), {0, -1}));
            c.outlined(m, kMouthInside, ink, 2.4 * s);
            c.fill(intersect(m, ellipse(f.p(2, 27), 8 * s, 4 * s)), kTongue);
            for (int side = -1; side <= 1; side += 2) {
                const double x = 2 + side * 7;
                c.fill(roundPolygon({f.p(x - 3.5, 17), f.p(x + 3.5, 17), f.p(x, 24)}, 0.8 * s), kWhite);
            }
            break;
        }
        case Mouth::Oh:
            c.outlined(ellipse(f.p(1, 15), 4.5 * s, 5.5 * s), kMouthInside, ink, 2.2 * s);
            break;
        case Mouth::Cat:
            c.fill(roundPolygon({f.p(-3, 7), f.p(5, 7), f.p(1, 11)}, 1 * s), hex(0xF27A93));
            c.fill(arc(f.p(-3.5, 10), 4.5 * s, 0.2, kPi - 0.4, 2.8 * s), ink);
            c.fill(arc(f.p(5.5, 10), 4.5 * s, 0.4, kPi - 0.2, 2.8 * s), ink);
            break;
        case Mouth::Grin: {
            const Sdf m = intersect(ellipse(f.p(1, 11), 14 * s, 11 * s), halfPlane(f.p(0, 11), {0, -1}));
            c.outlined(m, kMouthInside, ink, 2.4 * s);
            c.fill(intersect(m, rect(f.at.x - 16 * s, f.at.y + 11 * s, f.at.x + 18 * s, f.at.y + 15 * s)), kWhite);
            c.fill(intersect(m, circle(f.p(3, 24), 7 * s)), kTongue);
            break;
        }
        case Mouth::Beak: {
            const Rgba beak = f.look.accent;
            c.outlined(roundPolygon({f.p(-7, 4), f.p(9, 4), f.p(1, 14)}, 1.5 * s), beak, ink, 2.4 * s);
            c.fill(roundPolygon({f.p(-5, 4.5), f.p(7, 4.5), f.p(1, 8)}, 1 * s), lighter(beak, 0.35));
            break;
        }
        case Mouth::Jagged: {
            std::vector<Vec2> pts{f.p(-20, 8), f.p(-12, 12), f.p(-6, 8), f.p(2, 13), f.p(8, 8),   f.p(14, 12),
                                  f.p(22, 7),  f.p(16, 22),  f.p(6, 18), f.p(0, 24), f.p(-8, 18), f.p(-14, 22)};
            const Sdf m = polygon(pts);
            c.fill(m, hex(0x3A1606));
            c.fill(intersect(m, halfPlane(f.p(0, 16), {0, -1})), hex(0xFFD23E));
            break;
        }
        case Mouth::Snout: {
            const Sdf snout = ellipse(f.p(2, 10), 11 * s, 8 * s);
            c.outlined(snout, f.look.accent, ink, 2.4 * s);
            c.fill(ellipse(f.p(-2, 10), 2.2 * s, 3.2 * s), darker(f.look.accent, 0.5));
            c.fill(ellipse(f.p(6, 10), 2.2 * s, 3.2 * s), darker(f.look.accent, 0.5));
            break;
        }
        case Mouth::Muzzle: {
            const Rgba fur = f.look.id == 127 ? kWhite : f.look.accent;
            c.fill(ellipse(f.p(1, 13), 13 * s, 10 * s), fur);
            c.fill(ellipse(f.p(1, 8), 5 * s, 3.6 * s), ink);
            c.fill(ellipse(f.p(0, 7), 1.8 * s, 1.1 * s), withAlpha(kWhite, 0.6));
            c.fill(capsule(f.p(1, 10), f.p(1, 14), 1.3 * s), ink);
            c.fill(arc(f.p(-2.5, 13), 3.5 * s, 0.3, kPi - 0.5, 2.4 * s), ink);
            c.fill(arc(f.p(4.5, 13), 3.5 * s, 0.5, kPi - 0.3, 2.4 * s), ink);
            break;
        }
        case Mouth::Carrot:
            c.outlined(roundPolygon({f.p(0, 4), f.p(0, 14), f.p(30, 11)}, 1.5 * s), hex(0xFF8A1E), ink, 2.4 * s);
            c.fill(capsule(f.p(8, 6), f.p(10, 11), 0.8 * s), darker(hex(0xFF8A1E), 0.3));
            break;
        case Mouth::Grille: {
            const Sdf g = roundRect(f.p(1, 22), {13 * s, 5 * s}, 3 * s);
            c.outlined(g, hex(0x1B2440), ink, 2.2 * s);
            for (int i = -2; i <= 2; ++i)
                c.fill(rect(f.at.x + (1 + i * 5 - 0.9) * s, f.at.y + 19 * s, f.at.x + (1 + i * 5 + 0.9) * s,
                            f.at.y + 25 * s),
                       kGlow);
            break;
        }
        case Mouth::Nose:
            c.fill(ellipse(f.p(2, 8), 6.5 * s, 5 * s), f.look.id == 126 ? hex(0x3A3440) : ink);
            c.fill(ellipse(f.p(0, 6.5), 2.2 * s, 1.3 * s), withAlpha(kWhite, 0.55));
            c.fill(arc(f.p(2, 13), 5 * s, 0.5, kPi - 0.5, 2.6 * s), ink);
            break;
        case Mouth::Smirk: {
            c.fill(arc(f.p(-2, 3), 13 * s, 0.6, kPi - 0.9, 3.2 * s), ink);
            c.fill(roundPolygon({f.p(4, 15), f.p(9, 14), f.p(7, 20)}, 0.6 * s), kWhite);
            break;
        }
    }
}

}  // namespace

void drawFace(Canvas& c, const CharacterLook& look, const Sdf& clip, Vec2 centre, double scale, bool blink) {
    const Face f{c, look, clip, centre, scale, characterInk(look)};
    if (look.blush) {
        const Rgba blush{1.0, 0.42, 0.52, 0.45};
        const double spread = look.eyes == Eyes::Frog ? 24 : 21;
        c.fill(ellipse(f.p(-spread, 10), 6 * scale, 3.6 * scale), blush, 1.5 * scale);
        c.fill(ellipse(f.p(spread, 10), 6 * scale, 3.6 * scale), blush, 1.5 * scale);
    }
    drawEyes(f, blink);
    drawMouth(f);
}

}  // namespace artgen
