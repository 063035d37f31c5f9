#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen::shape {

Sdf circle(Vec2 centre, double radius) {
    return [=](Vec2 p) { return length(p - centre) - radius; };
}

Sdf ellipse(Vec2 centre, double rx, double ry) {
    const double m = std::min(rx, ry);
    return [=](Vec2 p) {
        const Vec2 q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
        return (length(q) - 1.0) * m;
    };
}

Sdf roundRect(Vec2 centre, Vec2 half, double radius) {
    const double r = std::min({radius, half.x, half.y});
    return [=](Vec2 p) {
        const double qx = std::abs(p.x - centre.x) - half.x + r;
        const double qy = std::abs(p.y - centre.y) - half.y + r;
        const double ox = std::max(qx, 0.0);
        const double oy = std::max(qy, 0.0);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
    };
}

Sdf rect(double x0, double y0, double x1, double y1) {
    return roundRect({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, 0.0);
}

Sdf capsule(Vec2 a, Vec2 b, double radius) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a;
        const Vec2 ba = b - a;
        const double len2 = dot(ba, ba);
        const double h = len2 > 0.0 ? clamp01(dot(pa, ba) / len2) : 0.0;
        return length(pa - ba * h) - radius;
    };
}

Sdf polygon(std::vector<Vec2> pts) {
    return [pts = std::move(pts)](Vec2 p) {
        const std::size_t n = pts.size();
        double d = dot(p - pts[0], p - pts[0]);
        bool inside = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 e = pts[j] - pts[i];
            const Vec2 w = p - pts[i];
            const double h = clamp01(dot(w, e) / dot(e, e));
            const Vec2 b = w - e * h;
            d = std::min(d, dot(b, b));
            const bool c1 = p.y >= pts[i].y;
            const bool c2 = p.y < pts[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
        }
        return inside ? -std::sqrt(d) : std::sqrt(d);
    };
}

Sdf roundPolygon(std::vector<Vec2> pts, double radius) {
    // Shrink towards the centroid, then grow back: corners come out round.
    Vec2 c{};
    for (const Vec2& v : pts) c = c + v;
    c = c / static_cast<double>(pts.size());
    for (Vec2& v : pts) {
        const Vec2 d = v - c;
        const double l = length(d);
        if (l > radius) v = v - d * (radius / l);
    }
    return grow(polygon(std::move(pts)), radius * 0.7);
}

Sdf star(Vec2 centre, double outer, double inner, int points, double rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation - kPi / 2 + kPi * i / points;
        pts.push_back(centre + polar(i % 2 == 0 ? outer : inner, a));
    }
    return polygon(std::move(pts));
}

Sdf ring(Vec2 centre, double radius, double width) {
    return [=](Vec2 p) { return std::abs(length(p - centre) - radius) - width / 2; };
}

Sdf arc(Vec2 centre, double radius, double a0, double a1, double width) {
    const Vec2 e0 = centre + polar(radius, a0);
    const Vec2 e1 = centre + polar(radius, a1);
    const double mid = (a0 + a1) / 2;
    const double halfSpan = std::abs(a1 - a0) / 2;
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        double a = std::atan2(q.y, q.x) - mid;
        a = std::remainder(a, 2 * kPi);
        if (std::abs(a) <= halfSpan) return std::abs(length(q) - radius) - width / 2;
        return std::min(length(p - e0), length(p - e1)) - width / 2;
    };
}

Sdf halfPlane(Vec2 point, Vec2 n) {
    const double l = length(n);
    const Vec2 u = n / l;
    return [=](Vec2 p) { return dot(p - point, u); };
}

Sdf unite(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Sdf unite(std::vector<Sdf> parts) {
    return [parts = std::move(parts)](Vec2 p) {
        double d = 1e9;
        for (const Sdf& s : parts) d = std::min(d, s(p));
        return d;
    };
}

Sdf intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Sdf smoothUnite(Sdf a, Sdf b, double k) {
    return [a = std::move(a), b = std::move(b), k](Vec2 p) {
        const double da = a(p);
        const double db = b(p);
        const double h = clamp01(0.5 + 0.5 * (db - da) / k);
        return lerp(db, da, h) - k * h * (1.0 - h);
    };
}

Sdf grow(Sdf a, double by) {
    return [a = std::move(a), by](Vec2 p) { return a(p) - by; };
}

Sdf shell(Sdf a, double width) {
    return [a = std::move(a), width](Vec2 p) { return std::abs(a(p)) - width / 2; };
}

Sdf translate(Sdf a, Vec2 by) {
    return [a = std::move(a), by](Vec2 p) { return a(p - by); };
}

Sdf rotateAbout(Sdf a, Vec2 pivot, double angle) {
    return [a = std::move(a), pivot, angle](Vec2 p) { return a(pivot + rotate(p - pivot, -angle)); };
}

Sdf scaleAbout(Sdf a, Vec2 pivot, double sx, double sy) {
    const double m = std::min(sx, sy);
    return [a = std::move(a), pivot, sx, sy, m](Vec2 p) {
        const Vec2 q{pivot.x + (p.x - pivot.x) / sx, pivot.y + (p.y - pivot.y) / sy};
        return a(q) * m;
    };
}

Sdf mirrorX(Sdf a, double axis) {
    return [a = std::move(a), axis](Vec2 p) { return a({2 * axis - p.x, p.y}); };
}

}  // namespace artgen::shape
