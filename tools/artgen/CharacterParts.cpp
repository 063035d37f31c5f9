/*
 * Draws the parts of a character that sit on or around its body: ears, horns, hats, tails, scarves
 * and the like. A look's top and extra pick the switch case, and the shared body geometry says
 * where the head and body edge are. Work is split into behind and front passes, and a part such as
 * the headband or the unicorn top has pieces in both. A typical case builds a distance shape, lays
 * it down as an outlined sticker, then fills inner details clipped to that shape. Later calls
 * paint over earlier ones, so the order within a case sets what overlaps what.
 */
#include <cmath>

#include "CharacterArt.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

// Point on the head circle at `deg` degrees from straight up (positive = right).
Vec2 onHead(const BodyGeom& g, double deg, double extra = 0.0) {
    // Canvas y grows downwards, hence the minus on the cosine: 0 degrees gives (0, -1), 90 gives
    // (1, 0). A negative `extra` lands inside the head circle, which callers use to sink a part's
    // root into the head.
    const double a = deg * kPi / 180.0;
    return g.head + Vec2{std::sin(a), -std::cos(a)} * (g.headR + extra);
}

// Same angle convention as onHead, but a bare unit direction with no head position or radius.
Vec2 dirOf(double deg) {
    const double a = deg * kPi / 180.0;
    return {std::sin(a), -std::cos(a)};
}

// Walks down column `x` in quarter units until the distance turns zero or negative, so the result
// is the first sampled y inside the body, up to 0.25 below the true edge. Hats, antennae and bands
// are placed relative to it and so follow bodies of different heights.
double bodyTop(const BodyGeom& g, double x) {
    for (double y = 0; y < 128; y += 0.25) {
        if (g.sdf({x, y}) <= 0) return y;
    }
    // The column never meets the body, so the vertical middle of the 128-unit canvas stands in and
    // callers still get a usable position.
    return 64;
}

// A pointed ear or horn: base centred on the head at `deg`, tip further out.
Sdf spike(const BodyGeom& g, double deg, double baseHalf, double reach, double tipDeg, double round) {
    // The base sits 6 units inside the head circle, so no gap shows between the spike and a curved
    // head edge.
    const Vec2 base = onHead(g, deg, -6);
    const Vec2 d = dirOf(deg);
    // `d` turned a quarter, used to spread the two base corners. At 0 degrees `d` is (0, -1) and
    // `perp` is (1, 0), so the base lies flat with `baseHalf` on either side.
    const Vec2 perp{-d.y, d.x};
    // `reach` sets the length and `tipDeg` just nudges the tip 2 units, so a large difference
    // between the two angles still gives a slight lean. With both angles 0, the tip ends `reach` +
    // 2 above the head circle.
    const Vec2 tip = onHead(g, deg, reach) + dirOf(tipDeg) * 2.0;
    return roundPolygon({base + perp * baseHalf, base - perp * baseHalf, tip}, round);
}

// Cat, bunny and bear ears. False when the look's top is not one of them.
bool drawTopPointedEarsBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    // The helpers below share one pattern: paint and return true when the top is theirs, or return
    // false with the canvas untouched so drawTopBehind can try the next one.
    const Rgba ink = characterInk(look);
    const Rgba main = look.main;
    const double W = style::kOutline;
    switch (look.top) {
        case Top::CatEars:
            // Steps by 2, so `side` is -1 and then 1. Multiplying angles and x offsets by it
            // mirrors one ear's numbers to the other.
            for (int side = -1; side <= 1; side += 2) {
                const Sdf ear = spike(g, side * 40, 15, 20, side * 30, 4);
                style::sticker(c, ear, main, ink, W);
                // The inner ear is the same shape shrunk to 55% about a point near its root, so it
                // stays low in the ear. Intersecting with the full ear keeps the accent from
                // spilling over the outline.
                c.fill(intersect(ear, scaleAbout(ear, onHead(g, side * 40, -2), 0.55, 0.55)), look.accent);
            }
            break;
        case Top::BunnyEars:
            for (int side = -1; side <= 1; side += 2) {
                // The centre is 14 outside the head circle while the ear is 27 long each way, so
                // its lower end reaches well inside the head.
                const Vec2 centre = onHead(g, side * 16, 14);
                const double tilt = side * 0.28;
                style::sticker(c, rotateAbout(ellipse(centre, 11, 27), centre, tilt), main, ink, W);
                // Turned about the ear's own centre rather than the inner ellipse's, so the 3-unit
                // downward shift tilts along with the ear.
                c.fill(rotateAbout(ellipse(centre + Vec2{0, 3}, 5.5, 19), centre, tilt), look.accent);
            }
            break;
        case Top::BearEars:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 e = onHead(g, side * 42, -3);
                // Look 127 gets plain ears in the accent colour. The inner disc is skipped for it
                // below, as it would be accent on accent.
                const Rgba earColour = look.id == 127 ? look.accent : main;
                style::sticker(c, circle(e, 13), earColour, ink, W);
                if (look.id != 127) c.fill(circle(e + Vec2{0, 1.5}, 7), look.accent);
            }
            break;
        default:
            return false;
    }
    return true;
}

// Round, pig and big ears. False when the look's top is not one of them.
bool drawTopRoundEarsBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    const Rgba ink = characterInk(look);
    const Rgba main = look.main;
    const double W = style::kOutline;
    switch (look.top) {
        case Top::RoundEars:
            for (int side = -1; side <= 1; side += 2) {
                // Wide bodies carry small ears near the top of the head (38 degrees, radius 10)
                // with a fixed pink inside. Other bodies get larger ones at the sides (82 degrees,
                // radius 14) with the accent inside.
                const bool onTop = look.body == Body::Wide;
                const Vec2 e = onTop ? onHead(g, side * 38, -1) : onHead(g, side * 82, -4);
                const double r = onTop ? 10 : 14;
                style::sticker(c, circle(e, r), main, ink, W);
                c.fill(circle(e + Vec2{side * -1.5, 0.5}, r * 0.55), onTop ? hex(0xFFB3C6) : look.accent);
            }
            break;
        case Top::PigEars:
            for (int side = -1; side <= 1; side += 2) {
                const Sdf ear = spike(g, side * 38, 12, 14, side * 60, 4);
                style::sticker(c, ear, main, ink, W);
                c.fill(intersect(ear, scaleAbout(ear, onHead(g, side * 38, -2), 0.5, 0.5)), look.accent);
            }
            break;
        case Top::BigEars:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 e = onHead(g, side * 58, -2);
                std::vector<Sdf> fluff{circle(e, 20)};
                // Seven lobes 0.9 radians apart cover 6.3 radians, just about a full turn, so the
                // fringe closes without a visible gap. Each reaches 19 + 5 = 24 from the ear
                // centre, 4 beyond the main disc.
                for (int i = 0; i < 7; ++i) fluff.push_back(circle(e + polar(19, i * 0.9 + side * 0.4), 5));
                // Uniting the circles first gives one outline round the whole fluffy edge;
                // separate stickers would draw ink lines across the ear. The list is moved from
                // and must not be used afterwards.
                style::sticker(c, unite(std::move(fluff)), main, ink, W);
                c.fill(circle(e + Vec2{side * -2.0, 2}, 11), look.accent);
            }
            break;
        default:
            return false;
    }
    return true;
}

// Horns, quills, manes, tufts and antennae. False when the look's top is not one of them.
bool drawTopSpikesBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    const Rgba ink = characterInk(look);
    const Rgba main = look.main;
    const double W = style::kOutline;
    const double top = bodyTop(g, 64);
    switch (look.top) {
        case Top::Horns:
            for (int side = -1; side <= 1; side += 2) {
                // Look 110 has longer horns in its accent colour; other looks get the shorter,
                // fixed dark ones.
                const double reach = look.id == 110 ? 20 : 14;
                const Sdf horn = spike(g, side * 30, 8, reach, side * 55, 2.5);
                style::sticker(c, horn, look.id == 110 ? look.accent : hex(0x2E2A33), ink, W);
            }
            break;
        case Top::Quills: {
            std::vector<Sdf> spikes;
            for (int i = 0; i < 11; ++i) {
                // The fan runs from -120 degrees (i = 0) to 90 (i = 10), so it goes further down
                // the left side than the right. Each tip leans 12 degrees back towards the start,
                // which gives the quills one common sweep.
                const double deg = -120 + i * 21;
                spikes.push_back(spike(g, deg, 10, 16, deg - 12, 2));
            }
            style::sticker(c, unite(std::move(spikes)), darker(main, 0.35), ink, W);
            break;
        }
        case Top::Mane: {
            // The central disc fills the ring of puffs, so the united shape has no hole and gets
            // no inner outline.
            std::vector<Sdf> puffs{circle(g.head, g.headR + 6)};
            for (int i = 0; i < 14; ++i) puffs.push_back(circle(g.head + polar(g.headR + 7, 2 * kPi * i / 14), 11));
            const Sdf mane = unite(std::move(puffs));
            style::sticker(c, mane, look.accent, ink, W);
            // Painted over the puffs' inner parts. Their outer rims, which reach headR + 18, stay
            // in the darker accent.
            c.fill(circle(g.head, g.headR + 5), lighter(look.accent, 0.18));
            break;
        }
        case Top::Tufts:
            for (int side = -1; side <= 1; side += 2) {
                style::sticker(c, spike(g, side * 34, 10, 16, side * 55, 3), darker(main, 0.25), ink, W);
            }
            break;
        case Top::Antenna: {
            // The root starts 8 below the body top so the stalk stays joined to the body, and the
            // ball is drawn after the stalk to cover its end.
            const Vec2 base{64, top + 8};
            const Vec2 tip{68, top - 16};
            style::sticker(c, capsule(base, tip, 2.6), hex(0x9AA4B5), ink, 3);
            style::sticker(c, circle(tip, 7), look.accent, ink, 3.5);
            style::gloss(c, tip + Vec2{-2.5, -2.5}, 2.2, 1.5, 0.8);
            break;
        }
        case Top::Antennae:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 base{64 + side * 9.0, top + 6};
                // The middle point bends each feeler outwards. For the right side with `top` at
                // 30, the points are (73, 36), (78, 22) and (88, 14). Uniting the two capsules
                // makes the bend a single shape.
                const Vec2 mid{64 + side * 14.0, top - 8};
                const Vec2 tip{64 + side * 24.0, top - 16};
                c.fill(unite(capsule(base, mid, 1.8), capsule(mid, tip, 1.8)), ink);
                c.fill(circle(tip, 5.5), ink);
                c.fill(circle(tip + Vec2{-1.6, -1.6}, 1.6), withAlpha(kWhite, 0.6));
            }
            break;
        default:
            return false;
    }
    return true;
}

// Headbands, locks, flaps, plumes, feathers and stems. False when the look's top is not one of them.
bool drawTopDressBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    const Rgba ink = characterInk(look);
    const Rgba main = look.main;
    const double W = style::kOutline;
    const double top = bodyTop(g, 64);
    switch (look.top) {
        case Top::Headband:
            for (int i = 0; i < 2; ++i) {
                // The height of the knot: the middle of the band that drawTopFront paints from
                // `top` + 6 to `top` + 16. Move one and the other has to follow, or the ribbon
                // ends come loose from the band.
                const double y = top + 11;
                const Vec2 a{26, y};
                const Vec2 b = i == 0 ? Vec2{4, y - 10} : Vec2{6, y + 12};
                // Unit normal of the ribbon, used to taper it from 10 wide at the knot to 5 at the
                // free end. `a` and `b` differ in both passes, so the length is never zero.
                const Vec2 perp = Vec2{-(b - a).y, (b - a).x} / length(b - a);
                style::sticker(c, roundPolygon({a + perp * 5, a - perp * 5, b - perp * 2.5, b + perp * 2.5}, 2),
                               look.accent, ink, 3.5);
            }
            break;
        case Top::Unicorn: {
            const Rgba locks[] = {hex(0xFF8FC8), hex(0xB98CFF), hex(0x7FDFFF), hex(0xFFB3E0)};
            // Counts down so the lowest lock, at -108 degrees, is painted first and each higher
            // one overlaps it, ending with the lock at -18 degrees near the crown.
            for (int i = 3; i >= 0; --i) {
                const Vec2 p = onHead(g, -18 - i * 30, -4);
                style::sticker(c, circle(p, 12), locks[i], ink, W);
            }
            break;
        }
        case Top::BoxFlaps: {
            const Rgba flap = lighter(main, 0.2);
            // The two flaps mirror each other about x = 64 (24 pairs with 104, 12 with 116), so a
            // change to one needs the matching change in the other. Their hinge edges lie 6 below
            // the body top.
            style::sticker(c, polygon({{24, top + 6}, {58, top + 6}, {50, top - 12}, {12, top - 8}}), flap, ink, 4);
            style::sticker(c, polygon({{70, top + 6}, {104, top + 6}, {116, top - 8}, {78, top - 12}}), flap, ink, 4);
            break;
        }
        case Top::Plume: {
            std::vector<Sdf> puffs;
            for (int i = 0; i < 5; ++i) {
                // Puffs follow an arc of radius 30 that starts straight up, at (66, `top` - 8),
                // and curls to the left and down. Radii shrink from 9 to 6.6, so the plume thins
                // towards its end.
                const Vec2 p = Vec2{66, top + 22} + polar(30, -kPi / 2 - i * 0.32);
                puffs.push_back(circle(p, 9 - i * 0.6));
            }
            style::sticker(c, unite(std::move(puffs)), look.accent, ink, W);
            break;
        }
        case Top::Feathers:
            for (int i = -1; i <= 1; ++i) {
                const Vec2 p{64 + i * 7.0, top - 2};
                // The turning point is 8 below each feather's centre, so the three spread like a
                // fan from roots inside the body.
                style::sticker(c, rotateAbout(ellipse(p, 4.5, 10), p + Vec2{0, 8}, i * 0.45), darker(main, 0.12), ink,
                               3.5);
            }
            break;
        case Top::Stem:
            // The pumpkin's stem and leaf follow the measured body top. The plain stem uses fixed
            // canvas coordinates instead and does not move with the geometry.
            if (look.body == Body::Pumpkin) {
                style::sticker(c, capsule({64, top + 8}, {69, top - 10}, 5.5), hex(0x6B4A2B), ink, 4);
                const Vec2 leaf{84, top - 4};
                style::sticker(c, rotateAbout(ellipse(leaf, 13, 6.5), leaf, -0.35), look.accent, ink, 3.5);
                c.fill(rotateAbout(capsule(leaf - Vec2{10, 0}, leaf + Vec2{9, 0}, 0.9), leaf, -0.35),
                       darker(look.accent, 0.3));
            } else {
                style::sticker(c, capsule({64, 30}, {68, 17}, 4), hex(0x5A3A1E), ink, 3.5);
            }
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace

// Tries the groups in turn and stops at the first that claims the top, so a value handled in two
// helpers would be drawn by the earlier one alone. Tops that belong wholly to the front pass fall
// through and draw nothing here.
void drawTopBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    if (drawTopPointedEarsBehind(c, look, g) || drawTopRoundEarsBehind(c, look, g) || drawTopSpikesBehind(c, look, g))
        return;
    drawTopDressBehind(c, look, g);
}

void drawTopFront(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    const Rgba ink = characterInk(look);
    const double W = style::kOutline;
    const double top = bodyTop(g, 64);
    switch (look.top) {
        case Top::Cap: {
            // The line where peak and dome meet. The dome rises 25 from `y0` + 1, which puts its
            // highest point at `y0` - 24, exactly where the button is centred.
            const double y0 = top + 17;
            style::sticker(c, roundRect({98, y0 + 1}, {22, 4.5}, 4.5), darker(look.accent, 0.15), ink, 4);
            // The half plane cuts the ellipse at its centre line and keeps the upper half. The
            // peak is already down by now, so the dome covers its inner end.
            const Sdf dome = intersect(ellipse({62, y0 + 1}, 40, 25), halfPlane({0, y0 + 1}, {0, 1}));
            style::sticker(c, dome, look.accent, ink, 4);
            c.fill(intersect(dome, capsule({40, y0 - 14}, {50, y0 - 20}, 3)), withAlpha(kWhite, 0.45));
            style::sticker(c, circle({62, y0 - 24}, 4), darker(look.accent, 0.15), ink, 3);
            break;
        }
        case Top::DogEars:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 e = g.head + Vec2{side * (g.headR - 6), -g.headR * 0.42};
                // The pivot is 16 above the ear's centre, near its upper end, so the tilt swings
                // the hanging end sideways while the attachment barely moves.
                style::sticker(c, rotateAbout(ellipse(e, 11, 22), e + Vec2{0, -16}, side * -0.45), look.accent, ink, 4);
            }
            break;
        case Top::Headband: {
            // Cutting a 10-unit strip out of the body's own shape makes the band end exactly at
            // the silhouette, whatever the body's width.
            const Sdf band = intersect(g.sdf, rect(0, top + 6, 128, top + 16));
            c.fill(band, look.accent);
            c.fill(intersect(band, rect(0, top + 6, 128, top + 8)), lighter(look.accent, 0.3));
            c.fill(roundRect({80, top + 11}, {7, 5}, 2), hex(0xC9CED8));
            c.fill(roundRect({80, top + 11}, {4, 2.5}, 1), hex(0x8A93A3));
            break;
        }
        case Top::TopHat: {
            const Rgba hat = hex(0x2E2A33);
            const double tilt = 0.12;
            // Brim, crown, band and highlight turn by the same angle about this one point, so they
            // can be laid out upright and still fit together. A new piece needs the same pivot and
            // tilt.
            const Vec2 pivot{64, top + 4};
            style::sticker(c, rotateAbout(capsule({42, top + 4}, {88, top + 4}, 4.5), pivot, tilt), hat, ink, 3.5);
            const Sdf crown = rotateAbout(roundRect({65, top - 12}, {17, 16}, 3), pivot, tilt);
            style::sticker(c, crown, hat, ink, 3.5);
            c.fill(intersect(crown, rotateAbout(rect(40, top - 3, 90, top + 2), pivot, tilt)), look.accent);
            c.fill(intersect(crown, rotateAbout(rect(52, top - 26, 56, top - 6), pivot, tilt)),
                   withAlpha(kWhite, 0.22));
            break;
        }
        case Top::WizardHat: {
            const Rgba hat = hex(0x3E3A9E);
            const double t = top + 6;
            style::sticker(c, ellipse({64, t + 2}, 38, 7), darker(hat, 0.15), ink, 3.5);
            // The last three corners fold the tip: the right edge climbs to (76, `t` - 20), juts
            // out to (96, `t` - 30), then returns to the peak's left side at (64, `t` - 24).
            const Sdf cone = roundPolygon({{32, t + 2}, {96, t + 2}, {76, t - 20}, {96, t - 30}, {64, t - 24}}, 2.5);
            style::sticker(c, cone, hat, ink, 3.5);
            c.fill(intersect(cone, rect(0, t - 6, 128, t - 1)), look.accent);
            c.fill(star({58, t - 13}, 5.5, 2.4, 5, 0.1), look.accent);
            c.fill(star({76, t - 8}, 3.2, 1.4, 5, 0.3), lighter(look.accent, 0.4));
            break;
        }
        case Top::Unicorn: {
            const Sdf horn = roundPolygon({{58, top + 6}, {72, top + 6}, {68, top - 24}}, 2);
            style::sticker(c, horn, look.accent, ink, 4);
            for (int i = 0; i < 3; ++i) {
                const double y = top + 1 - i * 8;
                // Each groove runs from x = 56 to 76, wider than the horn's 58 to 72 base, and is
                // clipped so it meets both edges cleanly.
                c.fill(intersect(horn, capsule({56, y + 2}, {76, y - 3}, 1.2)), darker(look.accent, 0.25));
            }
            style::sticker(c, circle({46, top + 10}, 8), hex(0xFF8FC8), ink, 3.5);
            break;
        }
        case Top::SheepEars:
            for (int side = -1; side <= 1; side += 2) {
                // Fixed canvas positions, centred on x = 72 rather than 64, giving 41 and 103.
                // They do not follow the head geometry.
                const Vec2 e{72 + side * 31.0, 80};
                style::sticker(c, rotateAbout(ellipse(e, 11, 5.5), e, side * 0.35), look.accent, ink, 3.5);
                c.fill(rotateAbout(ellipse(e + Vec2{side * 1.5, 0}, 6, 2.4), e, side * 0.35), hex(0xF6A5B8));
            }
            break;
        default:
            break;
    }
    (void)W;
}

// These parts sit at fixed canvas coordinates and ignore the geometry. Extras that belong to the
// front pass reach the default and draw nothing.
void drawExtraBehind(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    const Rgba ink = characterInk(look);
    const double W = style::kOutline;
    switch (look.extra) {
        case Extra::FoxTail:
        case Extra::RaccoonTail: {
            const Vec2 centre{24, 96};
            const double tilt = -0.6;
            const Sdf tail = rotateAbout(ellipse(centre, 12, 24), centre, tilt);
            style::sticker(c, tail, look.main, ink, W);
            if (look.extra == Extra::FoxTail) {
                // `rotate` carries an offset along the upright tail into its tilted position. The
                // circle's centre lies 2 beyond the end of the 24-long half axis, so the clipped
                // tip colour reaches about 11 down the tail.
                c.fill(intersect(tail, circle(centre + rotate({0, -26}, tilt), 13)), look.accent);
            } else {
                for (int i = 0; i < 3; ++i) {
                    // Stripe centres lie at -18, -7 and 4 along the tail's axis. Each stripe takes
                    // the tail's tilt and is wider than the tail, so clipping makes it span from
                    // edge to edge.
                    const Vec2 p = centre + rotate({0, -18.0 + i * 11}, tilt);
                    c.fill(intersect(tail, rotateAbout(rect(p.x - 20, p.y - 3, p.x + 20, p.y + 3), p, tilt)),
                           look.accent);
                }
            }
            break;
        }
        case Extra::DevilTail: {
            const Rgba tail = darker(look.main, 0.1);
            // The outline is the same arc grown by 3 in ink, with the plain arc painted on top.
            // Both calls must keep identical arc values or the border turns uneven.
            c.fill(grow(arc({26, 84}, 16, kPi * 0.35, kPi * 1.25, 4.5), 3), ink);
            c.fill(arc({26, 84}, 16, kPi * 0.35, kPi * 1.25, 4.5), tail);
            style::sticker(c, roundPolygon({{6, 76}, {22, 70}, {10, 58}}, 1.5), tail, ink, 3);
            break;
        }
        case Extra::Claws:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 cl{64 + side * 52.0, 66};
                style::sticker(c, capsule({64 + side * 40.0, 86}, cl + Vec2{0, 6}, 5), look.main, ink, 4);
                // The pincer is a disc with a wedge removed. The wedge starts at the centre and
                // its far edge lies outside the 13 radius, so the notch opens fully through the
                // rim, upwards and outwards.
                const Sdf claw =
                    subtract(circle(cl, 13), polygon({cl, cl + Vec2{side * 16.0, -14}, cl + Vec2{side * 4.0, -18}}));
                style::sticker(c, claw, look.accent, ink, 4);
            }
            break;
        default:
            break;
    }
    (void)g;
}

void drawExtraFront(Canvas& c, const CharacterLook& look, const BodyGeom& g) {
    const Rgba ink = characterInk(look);
    switch (look.extra) {
        case Extra::Wings:
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 w{64 + side * 40.0, 92};
                style::sticker(c, rotateAbout(ellipse(w, 9, 17), w + Vec2{0, -12}, side * -0.35),
                               darker(look.main, 0.15), ink, 4);
            }
            break;
        case Extra::Scarf: {
            // Growing the body by 3 before clipping lets the scarf stand out slightly past the
            // silhouette, so it looks wrapped around. The hanging end is drawn afterwards and
            // overlaps the band.
            const Sdf band = intersect(grow(g.sdf, 3), rect(0, 72, 128, 81));
            style::sticker(c, band, look.accent, ink, 3);
            const Sdf end = rotateAbout(roundRect({48, 90}, {6, 12}, 3), {48, 80}, 0.25);
            style::sticker(c, end, look.accent, ink, 3);
            c.fill(intersect(end, rect(0, 96, 128, 99)), lighter(look.accent, 0.4));
            break;
        }
        case Extra::Beard: {
            const Vec2 f = g.face;
            std::vector<Sdf> puffs;
            // Offsets from the face point in rows of three, two and one, which narrow the beard
            // downwards. With radius 11 the lowest puff ends 47 below the face point.
            const Vec2 at[] = {{-15, 14}, {0, 17}, {15, 14}, {-9, 27}, {9, 27}, {0, 36}};
            for (const Vec2& p : at) puffs.push_back(circle(f + p, 11));
            const Sdf beard = unite(std::move(puffs));
            style::sticker(c, beard, kWhite, ink, 3.5);
            c.fill(intersect(beard, circle(f + Vec2{8, 34}, 14)), hex(0xE6E2F0));
            // The moustache halves go over the finished beard, and the small pink ellipse goes
            // last so it covers the place where they meet.
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 m = f + Vec2{side * 7.0, 11};
                style::sticker(c, rotateAbout(ellipse(m, 8, 4), m, side * 0.3), kWhite, ink, 2.5);
            }
            c.fill(ellipse(f + Vec2{1, 8}, 4, 3.2), hex(0xF4A3A8));
            break;
        }
        default:
            break;
    }
}

}  // namespace artgen
