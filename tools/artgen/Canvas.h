#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Colour.h"
#include "Shape.h"

namespace artgen {

// Colour of a shape's fill at a point, in the same (design) units as the shape.
using Paint = std::function<Rgba(Vec2)>;

// An RGBA raster. Shapes are given in design units; the current transform
// maps them to pixels, so one drawing routine can be placed at any size.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // pixel = origin + rotation(angle) * (sx * x, sy * y)
    void setTransform(Vec2 origin, double sx, double sy, double angle = 0.0);
    void resetTransform() { setTransform({0, 0}, 1, 1, 0); }

    void fill(const Sdf& s, Rgba colour, double softness = 0.0);
    void fill(const Sdf& s, const Paint& paint, double softness = 0.0);
    // A dark rim `width` wide outside the shape, then the shape itself.
    void outlined(const Sdf& s, Rgba colour, Rgba ink, double width);
    void outlined(const Sdf& s, const Paint& paint, Rgba ink, double width);

    // Source-over of another canvas of any size at pixel offset (dx, dy).
    void draw(const Canvas& src, int dx, int dy);
    // Area-sampled copy of `src` scaled by `scale`, its top left at `at` (pixels).
    void drawScaled(const Canvas& src, Vec2 at, double scale);
    // Source alpha times `colour`, e.g. a drop shadow of `src`.
    void drawTinted(const Canvas& src, int dx, int dy, Rgba colour);
    Canvas blurred(int radius) const;
    // Multiplies every pixel's alpha by `a`.
    void fade(double a);

    Rgba pixel(int x, int y) const;
    // Straight-alpha 8-bit RGBA, rows top to bottom, 4 bytes a pixel.
    std::vector<std::uint8_t> rgba8() const;

private:
    struct Premul {
        double r = 0, g = 0, b = 0, a = 0;
    };

    void blend(int x, int y, Rgba c, double coverage);
    Premul bilinear(double sx, double sy) const;
    void boxPass(const std::vector<Premul>& from, std::vector<Premul>& to, int radius, bool horizontal) const;
    Vec2 toDesign(Vec2 pixel) const;

    int width_;
    int height_;
    std::vector<Premul> px_;
    Vec2 origin_{0, 0};
    double sx_ = 1.0;
    double sy_ = 1.0;
    double angle_ = 0.0;
    double distScale_ = 1.0;
};

}  // namespace artgen
