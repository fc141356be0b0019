// The painter and the stroke font of the artwork generator.
#include "raster.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace artgen {

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }

Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

double smoothstep(double e0, double e1, double x)
{
    double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Canvas::Canvas(int width, int height, Rgb fill)
    : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height, fill)
{
}

void Canvas::blend(int x, int y, Rgb c, double alpha)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Rgb& p = px_[static_cast<std::size_t>(y) * w_ + x];
    p = mix(p, c, clamp01(alpha));
}

std::array<std::uint8_t, 3> Canvas::rgb8(int x, int y) const
{
    auto q = [](double v) {
        long n = std::lround(clamp01(v) * 255.0);
        return static_cast<std::uint8_t>(n);
    };
    Rgb p = at(x, y);
    return {q(p.r), q(p.g), q(p.b)};
}

namespace {

struct Point {
    double x, y;
};
using Polyline = std::vector<Point>;

struct Glyph {
    char ch;
    double width;                 // extent of the centre lines
    std::vector<Polyline> strokes;
};

Polyline arc(double cx, double cy, double rx, double ry, double a0, double a1)
{
    const int steps = 48;
    Polyline p;
    for (int i = 0; i <= steps; ++i) {
        double a = (a0 + (a1 - a0) * i / steps) * kPi / 180.0;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

Polyline line(std::initializer_list<Point> pts) { return Polyline(pts); }

// One entry per letter: baseline y = 0, x-height 5, cap height 7.5.
const std::vector<Glyph>& glyphs()
{
    static const std::vector<Glyph> table = {
        {'O', 6.5, {arc(3.25, 3.75, 3.25, 3.75, 0, 360)}},
        {'T', 6.0, {line({{0, 7.5}, {6, 7.5}}), line({{3, 7.5}, {3, 0}})}},
        {'a', 5.0, {arc(2.5, 2.5, 2.5, 2.5, 0, 360), line({{5, 5}, {5, 0}})}},
        {'d', 5.0, {arc(2.5, 2.5, 2.5, 2.5, 0, 360), line({{5, 7.5}, {5, 0}})}},
        {'e', 5.0, {line({{0, 2.5}, {5, 2.5}}), arc(2.5, 2.5, 2.5, 2.5, 0, 315)}},
        {'l', 0.0, {line({{0, 7.5}, {0, 0}})}},
        {'n', 4.6, {line({{0, 0}, {0, 5}}), arc(2.3, 2.7, 2.3, 2.3, 180, 0), line({{4.6, 2.7}, {4.6, 0}})}},
        {'o', 5.0, {arc(2.5, 2.5, 2.5, 2.5, 0, 360)}},
        {'r', 3.2, {line({{0, 0}, {0, 5}}), arc(2.5, 2.5, 2.5, 2.5, 180, 75)}},
        {'v', 4.6, {line({{0, 5}, {2.3, 0}, {4.6, 5}})}},
    };
    return table;
}

const Glyph& glyph(char ch)
{
    for (const Glyph& g : glyphs())
        if (g.ch == ch) return g;
    throw std::runtime_error(std::string("artgen: no glyph for '") + ch + "'");
}

double segDistance(double px, double py, double ax, double ay, double bx, double by)
{
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

double StrokeText::measure(std::string_view text, TextStyle style)
{
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        w += glyph(text[i]).width;
        if (i + 1 < text.size()) w += style.weight + style.tracking;
    }
    return (w + style.weight) * style.unit;
}

StrokeText::StrokeText(std::string_view text, TextStyle style, double x, double baseline)
    : style_(style), width_(measure(text, style))
{
    double pen = x + style.weight / 2 * style.unit;
    for (char ch : text) {
        const Glyph& g = glyph(ch);
        for (const Polyline& p : g.strokes)
            for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                Seg s{pen + p[i].x * style.unit, baseline - p[i].y * style.unit,
                      pen + p[i + 1].x * style.unit, baseline - p[i + 1].y * style.unit};
                segs_.push_back(s);
                minX_ = std::min({minX_, s.ax, s.bx});
                maxX_ = std::max({maxX_, s.ax, s.bx});
                minY_ = std::min({minY_, s.ay, s.by});
                maxY_ = std::max({maxY_, s.ay, s.by});
            }
        pen += (g.width + style.weight + style.tracking) * style.unit;
    }
}

double StrokeText::distance(double x, double y) const
{
    double best = 1e9;
    for (const Seg& s : segs_) best = std::min(best, segDistance(x, y, s.ax, s.ay, s.bx, s.by));
    return best;
}

double StrokeText::coverage(int x, int y, double grow) const
{
    double hw = style_.weight * style_.unit / 2 + grow;
    return clamp01(hw - distance(x + 0.5, y + 0.5) + 0.5);
}

Box StrokeText::bounds(double margin) const
{
    double m = style_.weight * style_.unit / 2 + margin + 1;
    return {static_cast<int>(std::floor(minX_ - m)), static_cast<int>(std::floor(minY_ - m)),
            static_cast<int>(std::ceil(maxX_ + m)), static_cast<int>(std::ceil(maxY_ + m))};
}

}  // namespace artgen
