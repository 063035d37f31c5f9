#include "Families.h"
#include "Style.h"

namespace artgen {

using namespace shape;

namespace {

Canvas panel() {
    Canvas c(128, 128);
    const Sdf lip = roundRect({64, 66}, {60, 58}, 30);
    const Sdf face = roundRect({64, 61}, {60, 57}, 30);
    c.fill(grow(lip, 4), kInk);
    c.fill(lip, hex(0xD9C7B0));
    c.fill(grow(face, 4), kInk);
    c.fill(face, style::vertical(6, hex(0xFFFDF7), 118, hex(0xFFF1DD)));
    c.fill(shell(grow(face, -8), 2.5), withAlpha(hex(0xE9D8C0), 0.9));
    c.fill(subtract(face, translate(face, {0, 4})), withAlpha(kWhite, 0.9));
    return c;
}

Canvas button(Rgba colour) {
    Canvas c(256, 96);
    const Sdf lip = roundRect({128, 52}, {122, 40}, 34);
    const Sdf face = roundRect({128, 44}, {122, 38}, 34);
    c.fill(grow(lip, 4), kInk);
    c.fill(lip, darker(colour, 0.35));
    c.fill(grow(face, 4), kInk);
    c.fill(face, style::vertical(6, lighter(colour, 0.12), 82, colour));
    c.fill(intersect(face, roundRect({128, 22}, {104, 10}, 10)), withAlpha(kWhite, 0.3));
    c.fill(subtract(face, translate(face, {0, 4})), withAlpha(kWhite, 0.5));
    c.fill(subtract(face, translate(face, {0, -5})), withAlpha(darker(colour, 0.2), 0.6));
    return c;
}

Canvas roundButton() {
    Canvas c(128, 128);
    const Sdf lip = circle({64, 68}, 56);
    const Sdf face = circle({64, 61}, 56);
    c.fill(grow(lip, 4), kInk);
    c.fill(lip, hex(0xB8B8C4));
    c.fill(grow(face, 4), kInk);
    c.fill(face, style::vertical(6, kWhite, 118, hex(0xEDEDF3)));
    c.fill(subtract(face, translate(face, {0, -6})), hex(0xDCDCE6));
    style::gloss(c, {40, 34}, 14, 7, 0.9);
    return c;
}

Canvas sliderBg() {
    Canvas c(256, 32);
    const Sdf track = roundRect({128, 16}, {124, 12}, 12);
    c.fill(grow(track, 3), kInk);
    c.fill(track, hex(0x4A4360));
    c.fill(subtract(track, translate(track, {0, 4})), hex(0x2E2940));
    return c;
}

Canvas sliderFill() {
    Canvas c(256, 32);
    const Sdf bar = roundRect({128, 16}, {124, 12}, 12);
    c.fill(bar, style::vertical(4, kWhite, 28, hex(0xD0D0D0)));
    c.fill(intersect(bar, roundRect({128, 10}, {116, 3}, 3)), withAlpha(kWhite, 0.9));
    return c;
}

// A gauge's frame, drawn over its bar: a dark rim, a cream bezel and an open
// middle, so the bar's ends tuck under the bezel at any fill.
Canvas barFrame() {
    Canvas c(256, 48);
    const Sdf outer = roundRect({128, 24}, {124, 20}, 20);
    const Sdf hole = roundRect({128, 24}, {112, 9}, 9);
    c.fill(subtract(grow(outer, 3), hole), kInk);
    c.fill(subtract(outer, grow(hole, 3)), style::vertical(4, hex(0xFFFDF7), 44, hex(0xE9D8C0)));
    c.fill(subtract(outer, translate(outer, {0, 3})), withAlpha(kWhite, 0.8));
    c.fill(shell(hole, 1.5), withAlpha(kInk, 0.9));
    return c;
}

Canvas white() {
    Canvas c(4, 4);
    c.fill(rect(-1, -1, 5, 5), kWhite);
    return c;
}

}  // namespace

void addUiShapes(SpriteSet& set) {
    set.beginGroup("UI shapes",
                   "Screen-space sprites, drawn at any size. `panel` 9-slices with 40 px borders, buttons with "
                   "44 px left and right borders and 40 px top and bottom; the pressable face is the top 84 px "
                   "of a button, the rest is its shadow lip.");
    set.add("panel", "cream rounded panel with a dark rim and bottom lip", panel());
    set.add("button_green", "green button", button(hex(0x4CC94F)));
    set.add("button_blue", "blue button", button(hex(0x3D8BFF)));
    set.add("button_orange", "orange button", button(hex(0xFF9A1E)));
    set.add("button_red", "red button", button(hex(0xF0443C)));
    set.add("button_grey", "grey button (disabled or locked)", button(hex(0xA3A7B5)));
    set.add("button_round", "round white button; tint it for colour", roundButton());
    set.add("slider_bg", "dark slider track", sliderBg());
    set.add("slider_fill", "slider fill bar, white and grey, tintable", sliderFill());
    set.add("bar_frame", "cream gauge frame with an open middle, drawn over a bar; 9-slices with 24 px borders",
            barFrame());
    set.add("white", "solid white square for tinted fills", white());
}

}  // namespace artgen
