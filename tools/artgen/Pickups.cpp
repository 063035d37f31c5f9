#include <cmath>
#include <string>

#include "Families.h"
#include "Flame.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

constexpr int kFloorCount = 26;  // every floor the shop sells
constexpr FlameColours kBlue{{0.16, 0.45, 1.0, 1.0}, {0.35, 0.75, 1.0, 1.0}, {0.85, 0.97, 1.0, 1.0}};
constexpr FlameColours kGreen{{0.2, 0.72, 0.22, 1.0}, {0.52, 0.92, 0.3, 1.0}, {0.9, 1.0, 0.65, 1.0}};
constexpr FlameColours kPurple{{0.55, 0.25, 0.95, 1.0}, {0.78, 0.5, 1.0, 1.0}, {0.96, 0.88, 1.0, 1.0}};
constexpr FlameColours kPink{{1.0, 0.3, 0.6, 1.0}, {1.0, 0.58, 0.78, 1.0}, {1.0, 0.92, 0.96, 1.0}};
constexpr FlameColours kRed{{0.9, 0.16, 0.12, 1.0}, {1.0, 0.45, 0.2, 1.0}, {1.0, 0.85, 0.5, 1.0}};
constexpr FlameColours kGold{{1.0, 0.7, 0.05, 1.0}, {1.0, 0.86, 0.3, 1.0}, {1.0, 1.0, 0.85, 1.0}};
constexpr FlameColours kCyan{{0.05, 0.7, 0.8, 1.0}, {0.4, 0.92, 0.95, 1.0}, {0.9, 1.0, 1.0, 1.0}};

void glow(Canvas& c, Vec2 at, double r, Rgba colour) { c.fill(circle(at, r), withAlpha(colour, 0.45), r * 0.9); }

void orb(Canvas& c, const FlameColours& f, Rgba glass) {
    glow(c, {64, 66}, 50, f.middle);
    const Sdf ball = circle({64, 66}, 44);
    style::sticker(c, ball, style::radial({54, 54}, 60, lighter(glass, 0.4), glass), outlineFor(glass), 5);
    drawFlame(c, {64, 84}, 19, f, 0.05, false);
    c.fill(intersect(ball, arc({64, 66}, 36, kPi * 1.1, kPi * 1.4, 6)), withAlpha(kWhite, 0.7));
    c.fill(circle({88, 90}, 4), withAlpha(kWhite, 0.5));
}

void gem(Canvas& c, Rgba colour, const FlameColours& f) {
    glow(c, {64, 64}, 52, colour);
    const std::vector<Vec2> outline{{30, 44}, {48, 24}, {80, 24}, {98, 44}, {64, 110}};
    const Sdf g = polygon(outline);
    style::sticker(c, g, colour, outlineFor(colour), 5);
    c.fill(polygon({{30, 44}, {98, 44}, {64, 110}}), darker(colour, 0.12));
    c.fill(polygon({{48, 24}, {80, 24}, {72, 44}, {56, 44}}), lighter(colour, 0.45));
    c.fill(polygon({{30, 44}, {48, 24}, {56, 44}}), lighter(colour, 0.2));
    c.fill(polygon({{56, 44}, {72, 44}, {64, 110}}), lighter(colour, 0.1));
    drawFlame(c, {64, 66}, 11, f, 0.0, false);
    c.fill(capsule({44, 34}, {50, 28}, 2.5), withAlpha(kWhite, 0.8));
}

// The floors nothing can select yet: each still shows what the shop holds.
void crownOfFire(Canvas& c) {
    const Rgba gold = hex(0xFFC21E);
    drawFlame(c, {64, 62}, 17, kRed, 0.0);
    const Sdf crown = roundPolygon({{28, 108}, {28, 60}, {46, 80}, {64, 52}, {82, 80}, {100, 60}, {100, 108}}, 3);
    style::sticker(c, crown, style::vertical(52, lighter(gold, 0.3), 108, gold), outlineFor(gold), 5);
    c.fill(rect(31, 96, 97, 104), darker(gold, 0.2));
    for (const Vec2 p : {Vec2{28, 58}, Vec2{64, 50}, Vec2{100, 58}}) c.fill(circle(p, 5), lighter(gold, 0.5));
    style::sticker(c, circle({64, 86}, 7), hex(0xE8383D), kInk, 3);
    style::sticker(c, circle({44, 88}, 5), hex(0x3D6BFF), kInk, 3);
    style::sticker(c, circle({84, 88}, 5), hex(0x2FBF71), kInk, 3);
}

void sunFlame(Canvas& c) {
    const Rgba gold = hex(0xFFB31A);
    glow(c, {64, 64}, 56, kGold.middle);
    style::sticker(c, star({64, 64}, 60, 40, 12, 0), hex(0xFF8A1E), outlineFor(hex(0xFF8A1E)), 4);
    style::sticker(c, circle({64, 64}, 34), style::radial({56, 54}, 44, lighter(gold, 0.45), gold), outlineFor(gold),
                   5);
    drawFlame(c, {64, 78}, 14, kRed, 0.0, false);
    style::gloss(c, {48, 46}, 7, 4, 0.6);
}

void frostFlame(Canvas& c) {
    const Rgba ice = hex(0xBFEFFF);
    glow(c, {64, 64}, 54, kCyan.middle);
    std::vector<Sdf> arms;
    for (int k = 0; k < 6; ++k) {
        const double a = kPi / 3 * k + kPi / 6;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const Vec2 tip = Vec2{64, 64} + dir * 50;
        const Vec2 fork = Vec2{64, 64} + dir * 34;
        const Vec2 side{-dir.y, dir.x};
        arms.push_back(capsule({64, 64}, tip, 5));
        arms.push_back(capsule(fork, fork + (dir + side) * 10, 4));
        arms.push_back(capsule(fork, fork + (dir - side) * 10, 4));
    }
    style::sticker(c, unite(std::move(arms)), ice, outlineFor(hex(0x4FB6E0)), 4);
    style::sticker(c, circle({64, 64}, 20), hex(0xE9FAFF), outlineFor(hex(0x4FB6E0)), 4);
    drawFlame(c, {64, 74}, 10, kBlue, 0.0, false);
}

void trophyFlame(Canvas& c) {
    const Rgba gold = hex(0xFFC21E), ink = outlineFor(gold);
    drawFlame(c, {64, 44}, 15, kOrangeFlame, 0.05);
    c.fill(arc({36, 58}, 13, kPi * 0.5, kPi * 1.5, 6), ink);
    c.fill(arc({92, 58}, 13, -kPi * 0.5, kPi * 0.5, 6), ink);
    const Sdf cup = roundPolygon({{32, 44}, {96, 44}, {86, 80}, {70, 90}, {58, 90}, {42, 80}}, 4);
    style::sticker(c, cup, style::vertical(44, lighter(gold, 0.35), 90, gold), ink, 5);
    style::sticker(c, roundRect({64, 98}, {7, 8}, 2), darker(gold, 0.1), ink, 4);
    style::sticker(c, roundRect({64, 112}, {24, 7}, 3), darker(gold, 0.15), ink, 4);
    style::sticker(c, star({64, 64}, 11, 5, 5, 0), lighter(gold, 0.55), ink, 3);
    style::gloss(c, {46, 54}, 5, 8, 0.55);
}

void wingedFlame(Canvas& c) {
    glow(c, {64, 64}, 54, kGold.middle);
    for (int side = -1; side <= 1; side += 2) {
        std::vector<Sdf> feathers;
        for (int k = 0; k < 3; ++k) {
            const Vec2 p{64 + side * (26.0 + k * 10), 60.0 - k * 8};
            feathers.push_back(rotateAbout(ellipse(p, 16, 6), p, side * (0.5 + k * 0.25)));
        }
        style::sticker(c, unite(std::move(feathers)), kGold.outer, outlineFor(kGold.outer), 4);
    }
    drawFlame(c, {64, 90}, 26, kGold, 0.0);
}

Canvas pickup(int i) {
    Canvas c(128, 128);
    switch (i) {
        case 0:
            drawFlame(c, {64, 90}, 30, kOrangeFlame, 0.05);
            break;
        case 1:
            drawFlame(c, {64, 90}, 30, kBlue, 0.05);
            break;
        case 2:
            drawFlame(c, {64, 90}, 30, kGreen, 0.05);
            break;
        case 3:
            drawFlame(c, {64, 90}, 30, kPurple, 0.05);
            break;
        case 4:
            drawFlame(c, {64, 90}, 30, kPink, 0.05);
            break;
        case 5:
            orb(c, kOrangeFlame, hex(0xFFD9A8, 0.85));
            break;
        case 6:
            orb(c, kBlue, hex(0xB8E4FF, 0.85));
            break;
        case 7:
            gem(c, hex(0xE8383D), kGold);
            break;
        case 8:
            gem(c, hex(0x2FBF71), kGold);
            break;
        case 9:
            gem(c, hex(0x3D6BFF), kCyan);
            break;
        case 10: {
            glow(c, {64, 64}, 52, hex(0xFFD23E));
            style::sticker(c, circle({64, 64}, 46), hex(0xFFC21E), outlineFor(hex(0xFFC21E)), 5);
            c.fill(shell(circle({64, 64}, 37), 3), darker(hex(0xFFC21E), 0.2));
            c.fill(circle({64, 64}, 35), hex(0xFFD54A));
            drawFlame(c, {64, 78}, 15, kRed, 0.05);
            style::gloss(c, {40, 36}, 9, 5, 0.6);
            break;
        }
        case 11: {
            glow(c, {64, 68}, 52, hex(0xFFB23E));
            const Sdf s = star({64, 70}, 50, 24, 5, 0);
            style::sticker(c, s, hex(0xFFB31A), outlineFor(hex(0xFFB31A)), 5);
            drawFlame(c, {64, 80}, 13, kRed, 0.0, false);
            break;
        }
        case 12: {
            glow(c, {64, 70}, 52, kPink.middle);
            drawFlame(c, {64, 64}, 26, kOrangeFlame, 0.05);
            const Sdf heart =
                unite({circle({52, 76}, 17), circle({76, 76}, 17), polygon({{37, 83}, {91, 83}, {64, 114}})});
            style::sticker(c, heart, hex(0xFF4D7A), outlineFor(hex(0xFF4D7A)), 5);
            style::gloss(c, {48, 70}, 6, 4, 0.7);
            break;
        }
        case 13: {
            style::sticker(c, roundPolygon({{52, 64}, {76, 64}, {70, 122}, {58, 122}}, 3), hex(0x9A6234),
                           outlineFor(hex(0x9A6234)), 5);
            c.fill(rect(54, 70, 74, 76), darker(hex(0x9A6234), 0.3));
            style::sticker(c, roundRect({64, 62}, {18, 7}, 3), hex(0xB0B8C8), outlineFor(hex(0xB0B8C8)), 4);
            drawFlame(c, {64, 42}, 17, kOrangeFlame, 0.05);
            break;
        }
        case 14: {
            style::sticker(c, roundRect({64, 94}, {20, 28}, 5), hex(0xFFF1DE), outlineFor(hex(0xFFF1DE)), 5);
            c.fill(capsule({74, 70}, {74, 86}, 3.5), hex(0xF3D9BE));
            style::sticker(c, ellipse({64, 122}, 34, 6), hex(0xFFC21E), outlineFor(hex(0xFFC21E)), 4);
            c.fill(capsule({64, 66}, {64, 58}, 1.5), kInk);
            drawFlame(c, {64, 50}, 12, kOrangeFlame, 0.05);
            break;
        }
        case 15: {
            const Rgba frame = hex(0x3E3A58);
            c.fill(arc({64, 22}, 12, kPi, 2 * kPi, 4), frame);
            style::sticker(c, roundRect({64, 30}, {24, 6}, 3), frame, kInk, 4);
            style::sticker(c, roundRect({64, 72}, {24, 36}, 10), hex(0xFFE9A8, 0.9), frame, 6);
            drawFlame(c, {64, 88}, 14, kOrangeFlame, 0.05, false);
            c.fill(rect(62, 36, 66, 108), withAlpha(frame, 0.9));
            style::sticker(c, roundRect({64, 112}, {28, 6}, 3), frame, kInk, 4);
            break;
        }
        case 16: {
            const Vec2 head{80, 70};
            const Sdf tail = [head](Vec2 p) {
                const double t = clamp01((head.x - p.x) / 70.0);
                const double half = 26 * (1 - t) + 3 * t;
                const double wobble = 4 * std::sin(p.x * 0.15) * t;
                return std::max(std::abs(p.y - head.y - wobble) - half, std::max(6 - p.x, p.x - head.x));
            };
            c.fill(tail, withAlpha(kOrangeFlame.outer, 0.55), 8);
            c.fill(grow(tail, -7), withAlpha(kOrangeFlame.middle, 0.8), 6);
            c.fill(grow(tail, -14), withAlpha(kOrangeFlame.core, 0.8), 4);
            glow(c, head, 40, kOrangeFlame.middle);
            style::sticker(c, circle(head, 28),
                           style::radial(head + Vec2{-8, -10}, 34, kOrangeFlame.core, kOrangeFlame.outer),
                           outlineFor(kOrangeFlame.outer), 5);
            style::gloss(c, head + Vec2{-10, -12}, 7, 4.5, 0.7);
            break;
        }
        case 17: {
            drawFlame(c, {44, 96}, 20, kOrangeFlame, -0.1);
            drawFlame(c, {82, 92}, 24, kRed, 0.1);
            break;
        }
        case 18: {
            glow(c, {64, 64}, 52, kCyan.middle);
            const Sdf shard = roundPolygon({{64, 8}, {92, 48}, {78, 118}, {50, 118}, {36, 48}}, 3);
            style::sticker(c, shard, hex(0x7FE3F0), outlineFor(hex(0x7FE3F0)), 5);
            c.fill(intersect(shard, polygon({{64, 8}, {64, 118}, {36, 48}})), hex(0xB5F2F8));
            drawFlame(c, {64, 86}, 13, kCyan, 0.0, false);
            break;
        }
        case 19: {
            const FlameColours bands[] = {kPurple, kBlue, kGreen, kGold, kRed};
            glow(c, {64, 70}, 54, kPink.middle);
            style::sticker(c, flameShape({64, 90}, 30, 0.05), kRed.outer, kInk, 5);
            for (int b = 1; b < 5; ++b) c.fill(flameShape({64, 90 + b * 2.0}, 30 - b * 5.0, 0.05), bands[5 - b].middle);
            style::gloss(c, {48, 76}, 5, 3, 0.6);
            break;
        }
        case 20: {
            glow(c, {64, 64}, 52, kRed.middle);
            const Sdf ball = circle({64, 68}, 42);
            style::sticker(c, ball, hex(0x3A2430), kInk, 5);
            const Vec2 cracks[][2] = {{{34, 56}, {56, 70}},
                                      {{56, 70}, {52, 100}},
                                      {{56, 70}, {84, 58}},
                                      {{84, 58}, {96, 80}},
                                      {{84, 58}, {76, 34}}};
            for (const auto& k : cracks) {
                c.fill(intersect(capsule(k[0], k[1], 6), ball), withAlpha(kRed.middle, 0.5), 4);
                c.fill(intersect(capsule(k[0], k[1], 2.6), ball), kGold.middle);
            }
            style::gloss(c, {44, 46}, 8, 4, 0.35);
            break;
        }
        case 21:
            wingedFlame(c);
            break;
        case 22:
            crownOfFire(c);
            break;
        case 23:
            sunFlame(c);
            break;
        case 24:
            frostFlame(c);
            break;
        default:
            trophyFlame(c);
            break;
    }
    return c;
}

const char* const kShows[kFloorCount] = {
    "orange flame",
    "blue flame",
    "green flame",
    "purple flame",
    "pink flame",
    "flame in an amber orb",
    "flame in a blue orb",
    "ruby with a flame",
    "emerald with a flame",
    "sapphire with a cyan flame",
    "gold coin with a flame",
    "golden star with a flame",
    "heart on fire",
    "torch",
    "candle",
    "lantern",
    "comet fireball",
    "twin flames",
    "ice crystal with a cyan flame",
    "rainbow flame",
    "ember orb with glowing cracks",
    "golden winged flame (locked item)",
    "golden crown under a red flame (locked item)",
    "sun with a red flame (locked item)",
    "snowflake with a blue flame (locked item)",
    "golden trophy with a flame (locked item)",
};

}  // namespace

void addPickups(SpriteSet& set) {
    set.beginGroup("Fire pickups",
                   "Resource names `600` to `625` (floor item n = `600 + n`), shown by every fire pickup and on the "
                   "floor shop's cards (22 to 25 only there: nothing selects them yet). 128x128 for a pickup of one "
                   "world unit (128 px per unit); soft glow included, shown at half opacity once collected.");
    for (int i = 0; i < kFloorCount; ++i) set.add(std::to_string(600 + i), kShows[i], pickup(i));
}

}  // namespace artgen
