// Tiny software painter for the artwork generator: a floating-point RGB canvas,
// "over" compositing of supersampled shapes, and a stroke font for the few
// letters the pictures need. Plain C++ so the output is the same on every run;
// turning pixels into file bytes is left to bmpfile.h.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb mix(Rgb a, Rgb b, double t);
Rgb scale(Rgb c, double f);
Rgb rgb255(int r, int g, int b);

// A colour with coverage; alpha 0 leaves the canvas as it is.
struct Paint {
    Rgb colour;
    double alpha = 0;
};

class Canvas {
public:
    Canvas(int width, int height, Rgb fill);
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    void set(int x, int y, Rgb c) { px_[static_cast<std::size_t>(y) * w_ + x] = c; }
    void blend(int x, int y, Rgb c, double alpha);
    // 8-bit channels, rounded and clamped.
    std::array<std::uint8_t, 3> rgb8(int x, int y) const;

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

// Paints f(x, y) -> Paint over the box, taking n x n samples per pixel
// (x, y in pixel units, the pixel's top-left corner at integer coordinates).
template <class F>
void paintSampled(Canvas& c, Box box, int n, F f)
{
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, c.height()); ++y)
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, c.width()); ++x) {
            Rgb sum;
            double cover = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    Paint p = f(x + (i + 0.5) / n, y + (j + 0.5) / n);
                    sum.r += p.colour.r * p.alpha;
                    sum.g += p.colour.g * p.alpha;
                    sum.b += p.colour.b * p.alpha;
                    cover += p.alpha;
                }
            if (cover <= 0) continue;
            c.blend(x, y, scale(sum, 1.0 / cover), cover / (n * n));
        }
}

// Stroke lettering: each glyph is a set of polylines on a grid where the
// baseline is y = 0, the x-height 5 and the cap height 7.5 (y grows upwards).
// Strokes have round ends, so the letters read as a rounded sans.
struct TextStyle {
    double unit;        // pixels per grid step
    double weight;      // stroke width in grid steps
    double tracking;    // extra space between letters in grid steps
};

class StrokeText {
public:
    // Lays out `text` with its baseline starting at (x, baseline) in pixels.
    StrokeText(std::string_view text, TextStyle style, double x, double baseline);
    double width() const { return width_; }  // in pixels, outer edges of the strokes
    // Distance in pixels from (x, y) to the nearest stroke centre line.
    double distance(double x, double y) const;
    // Coverage of the strokes widened by `grow` pixels on each side, at the
    // pixel whose top-left corner is (x, y): analytic, one pixel of softening.
    double coverage(int x, int y, double grow = 0) const;
    Box bounds(double margin) const;

    static double measure(std::string_view text, TextStyle style);

private:
    struct Seg {
        double ax, ay, bx, by;
    };
    std::vector<Seg> segs_;
    TextStyle style_;
    double width_ = 0;
    double minX_ = 1e9, minY_ = 1e9, maxX_ = -1e9, maxY_ = -1e9;
};

double smoothstep(double e0, double e1, double x);
double clamp01(double x);

constexpr double kPi = 3.14159265358979323846;

}  // namespace artgen
