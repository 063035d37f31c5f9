#include <cmath>

#include "Families.h"
#include "Flame.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

constexpr Rgba kRed{0.91, 0.22, 0.24, 1.0};
constexpr Rgba kGold{1.0, 0.76, 0.12, 1.0};
constexpr double kRim = 6.0;

// Every icon sits on a soft shadow so it reads on any button colour.
Canvas withShadow(const Canvas& glyph) {
    Canvas c(glyph.width(), glyph.height());
    c.drawTinted(glyph.blurred(3), 0, 5, withAlpha(kInk, 0.35));
    c.draw(glyph, 0, 0);
    return c;
}

void white(Canvas& c, const Sdf& s) { style::sticker(c, s, kWhite, kInk, kRim); }

Sdf speaker() { return roundPolygon({{22, 48}, {42, 48}, {66, 26}, {66, 102}, {42, 80}, {22, 80}}, 5); }

Sdf phone() { return roundRect({64, 64}, {22, 38}, 9); }

void phoneDetail(Canvas& c) {
    c.fill(roundRect({64, 60}, {14, 24}, 3), hex(0x9FD4FF));
    c.fill(circle({64, 93}, 3.5), hex(0xC9CED8));
}

Sdf crossMark(Vec2 o, double r) {
    return unite(capsule(o + Vec2{-r, -r}, o + Vec2{r, r}, 7), capsule(o + Vec2{r, -r}, o + Vec2{-r, r}, 7));
}

Sdf heartShape(Vec2 o, double s) {
    return smoothUnite(unite(circle(o + Vec2{-18 * s, -8 * s}, 22 * s), circle(o + Vec2{18 * s, -8 * s}, 22 * s)),
                       roundPolygon({o + Vec2{-38 * s, 0}, o + Vec2{38 * s, 0}, o + Vec2{0, 42 * s}}, 6 * s), 6 * s);
}

Sdf arrow(bool right) {
    const double d = right ? 1 : -1;
    const Sdf shaft = capsule({64 - d * 36, 64}, {64 + d * 8, 64}, 11);
    const Sdf head = roundPolygon({{64 + d * 4, 28}, {64 + d * 44, 64}, {64 + d * 4, 100}}, 6);
    return unite(shaft, head);
}

Sdf gear() {
    std::vector<Sdf> teeth{circle({64, 64}, 38)};
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        teeth.push_back(rotateAbout(roundRect({64, 20}, {10, 12}, 4), {64, 64}, a));
    }
    return subtract(unite(std::move(teeth)), circle({64, 64}, 15));
}

void soundIcon(Canvas& g, bool on) {
    white(g, speaker());
    if (on) {
        white(g, arc({62, 64}, 24, -0.8, 0.8, 8));
        white(g, arc({62, 64}, 40, -0.75, 0.75, 8));
    } else {
        style::sticker(g, crossMark({94, 64}, 14), kRed, kInk, kRim);
    }
}

void vibrationIcon(Canvas& g, bool on) {
    white(g, phone());
    phoneDetail(g);
    if (on) {
        for (int side = -1; side <= 1; side += 2) {
            const double x = 64 + side * 36;
            const Sdf zig = unite(
                capsule({x, 36}, {x + side * 8, 50}, 3.5),
                unite(capsule({x + side * 8, 50}, {x, 64}, 3.5),
                      unite(capsule({x, 64}, {x + side * 8, 78}, 3.5), capsule({x + side * 8, 78}, {x, 92}, 3.5))));
            white(g, zig);
        }
    } else {
        style::sticker(g, capsule({28, 100}, {100, 28}, 7), kRed, kInk, kRim);
    }
}

void giftIcon(Canvas& g) {
    const Rgba box = hex(0xF0443C);
    const Rgba ribbon = hex(0xFFD23E);
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 loop{64 + side * 18.0, 26};
        style::sticker(g, rotateAbout(ellipse(loop, 18, 11), loop, side * 0.45), ribbon, kInk, 5);
    }
    style::sticker(g, roundRect({64, 86}, {40, 30}, 6), box, kInk, 5);
    style::sticker(g, roundRect({64, 46}, {48, 13}, 6), lighter(box, 0.12), kInk, 5);
    g.fill(rect(55, 56, 73, 115), ribbon);
    g.fill(rect(55, 34, 73, 58), ribbon);
    g.fill(rect(55, 56, 73, 62), darker(ribbon, 0.3));
    style::sticker(g, circle({64, 30}, 8), ribbon, kInk, 4);
    style::gloss(g, {28, 42}, 6, 3, 0.6);
}

// A hand with the index finger up, as a finger about to tap the screen.
void handIcon(Canvas& g) {
    const Sdf finger = capsule({54, 18}, {54, 70}, 11);
    const Sdf knuckles = unite(capsule({70, 60}, {70, 72}, 10), capsule({86, 64}, {86, 76}, 9));
    const Sdf palm = roundRect({68, 90}, {28, 24}, 14);
    const Sdf thumb = capsule({42, 94}, {28, 74}, 10);
    white(g, smoothUnite(unite(finger, knuckles), unite(palm, thumb), 6));
    g.fill(capsule({48, 24}, {48, 34}, 3), hex(0xC9CED8));
    g.fill(capsule({66, 104}, {86, 104}, 3), hex(0xC9CED8));
}

Canvas icon(const char* name) {
    Canvas g(128, 128);
    const std::string n = name;
    if (n == "icon_sound_on" || n == "icon_sound_off") {
        soundIcon(g, n == "icon_sound_on");
    } else if (n == "icon_vibration_on" || n == "icon_vibration_off") {
        vibrationIcon(g, n == "icon_vibration_on");
    } else if (n == "icon_coin") {
        const Sdf coin = circle({64, 64}, 50);
        style::sticker(g, coin, kGold, darker(kGold, 0.55), kRim);
        g.fill(subtract(coin, translate(coin, {-5, -6})), darker(kGold, 0.2));
        g.fill(shell(circle({64, 64}, 36), 4), darker(kGold, 0.25));
        g.fill(star({64, 66}, 24, 11, 5, 0), darker(kGold, 0.25));
        g.fill(star({63, 64}, 24, 11, 5, 0), lighter(kGold, 0.45));
        style::gloss(g, {40, 36}, 10, 5, 0.7);
    } else if (n == "icon_gift") {
        giftIcon(g);
    } else if (n == "icon_star") {
        const Sdf s = star({64, 68}, 56, 26, 5, 0);
        style::sticker(g, s, kGold, darker(kGold, 0.55), kRim);
        g.fill(intersect(s, polygon({{64, 68}, {64, 0}, {128, 40}, {128, 128}})), darker(kGold, 0.12));
        style::gloss(g, {50, 46}, 8, 4, 0.7);
    } else if (n == "icon_play") {
        white(g, roundPolygon({{38, 22}, {104, 64}, {38, 106}}, 10));
    } else if (n == "icon_restart") {
        white(g, unite(arc({64, 66}, 34, -kPi * 0.3, kPi * 1.35, 16), roundPolygon({{72, 6}, {104, 36}, {66, 48}}, 4)));
    } else if (n == "icon_pause") {
        white(g, unite(roundRect({44, 64}, {14, 38}, 6), roundRect({84, 64}, {14, 38}, 6)));
    } else if (n == "icon_home") {
        white(g, unite(roundPolygon({{64, 18}, {112, 62}, {16, 62}}, 6), roundRect({64, 82}, {34, 28}, 5)));
        g.fill(roundRect({64, 96}, {10, 16}, 3), kInk);
    } else if (n == "icon_next") {
        white(g, arrow(true));
    } else if (n == "icon_back") {
        white(g, arrow(false));
    } else if (n == "icon_shop") {
        const Sdf basket = roundPolygon({{26, 38}, {110, 38}, {98, 82}, {40, 82}}, 5);
        white(g, unite(capsule({10, 26}, {26, 26}, 5), capsule({26, 26}, {42, 90}, 5)));
        white(g, unite(basket, capsule({42, 90}, {100, 90}, 5)));
        for (double x : {50.0, 92.0}) white(g, circle({x, 106}, 9));
        g.fill(intersect(basket, rect(0, 50, 128, 54)), hex(0xC9CED8));
        g.fill(intersect(basket, rect(0, 64, 128, 68)), hex(0xC9CED8));
    } else if (n == "icon_settings") {
        white(g, gear());
    } else if (n == "icon_lock") {
        style::sticker(g, arc({64, 54}, 24, kPi, 2 * kPi, 12), hex(0xC9CED8), kInk, kRim);
        g.fill(capsule({40, 54}, {40, 62}, 6), hex(0xC9CED8));
        g.fill(capsule({88, 54}, {88, 62}, 6), hex(0xC9CED8));
        const Sdf body = roundRect({64, 86}, {40, 30}, 9);
        style::sticker(g, body, kGold, darker(kGold, 0.55), kRim);
        g.fill(subtract(body, translate(body, {0, -6})), darker(kGold, 0.2));
        g.fill(unite(circle({64, 80}, 8), capsule({64, 82}, {64, 100}, 4)), darker(kGold, 0.55));
    } else if (n == "icon_heart") {
        const Sdf h = heartShape({64, 58}, 1.1);
        style::sticker(g, h, hex(0xFF4D6D), kInk, kRim);
        g.fill(subtract(h, translate(h, {-6, -6})), darker(hex(0xFF4D6D), 0.2));
        style::gloss(g, {40, 40}, 9, 5, 0.75);
    } else if (n == "icon_flag") {
        style::sticker(g, capsule({36, 20}, {36, 112}, 6), hex(0xC9CED8), kInk, kRim);
        const Sdf cloth = roundPolygon({{42, 20}, {108, 34}, {42, 70}}, 5);
        style::sticker(g, cloth, hex(0x4CC94F), kInk, kRim);
        g.fill(intersect(cloth, rect(0, 44, 128, 128)), darker(hex(0x4CC94F), 0.2));
    } else if (n == "icon_fire") {
        drawFlame(g, {64, 84}, 30, kOrangeFlame, 0.05);
    } else if (n == "icon_hand") {
        handIcon(g);
    }
    return withShadow(g);
}

const char* const kIcons[][2] = {
    {"icon_sound_on", "speaker with sound waves"},
    {"icon_sound_off", "speaker with a red cross"},
    {"icon_vibration_on", "phone shaking"},
    {"icon_vibration_off", "phone struck through in red"},
    {"icon_coin", "gold coin with a star"},
    {"icon_gift", "red gift with a gold ribbon"},
    {"icon_star", "gold star"},
    {"icon_play", "play triangle"},
    {"icon_restart", "circular arrow"},
    {"icon_pause", "two pause bars"},
    {"icon_home", "house"},
    {"icon_next", "arrow right"},
    {"icon_back", "arrow left"},
    {"icon_shop", "shopping cart"},
    {"icon_settings", "gear"},
    {"icon_lock", "gold padlock"},
    {"icon_heart", "red heart"},
    {"icon_fire", "orange flame"},
    {"icon_hand", "hand pointing up, the finger that taps"},
    {"icon_flag", "green finish flag on a pole"},
};

}  // namespace

void addIcons(SpriteSet& set) {
    set.beginGroup("Icons",
                   "128x128 UI icons with a dark rim and a soft shadow below; white glyphs for buttons, coloured "
                   "ones for counters and rewards.");
    for (const auto& icon_ : kIcons) set.add(icon_[0], icon_[1], icon(icon_[0]));
}

}  // namespace artgen
