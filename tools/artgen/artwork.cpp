// Drawing of the pictures. Colours are few and fixed; edges are smoothed by
// taking 4 x 4 samples a pixel (shapes) or by the stroke distance (letters).
#include "artwork.h"

#include <cmath>

namespace artgen {

namespace {

// Palette of the emblem pictures.
const Rgb kGridBack = rgb255(24, 34, 50);
const Rgb kGridLine = rgb255(44, 66, 94);
const Rgb kGridEdge = rgb255(86, 116, 156);
const Rgb kGold = rgb255(218, 172, 66);
const Rgb kGoldDark = rgb255(96, 64, 20);
const Rgb kFieldDeep = rgb255(16, 28, 72);
const Rgb kFieldLight = rgb255(44, 76, 158);
const Rgb kBladeLit = rgb255(232, 60, 46);
const Rgb kBladeShade = rgb255(148, 22, 30);
const Rgb kNameInk = rgb255(216, 226, 240);
const Rgb kBlack = rgb255(0, 0, 0);

double wrapDegrees(double a)
{
    a = std::fmod(a + 180.0, 360.0);
    if (a < 0) a += 360.0;
    return a - 180.0;
}

// The emblem at emblem coordinates (u, v) (radius 1, v downwards): a gold
// ring around a blue field with three curved red blades about a gold hub.
// Light falls from the upper left and stays put while the blades turn.
Paint emblemAt(double u, double v, double turn)
{
    const double r = std::sqrt(u * u + v * v);
    if (r > 1.0) return {};
    const double lx = -0.6, ly = -0.8;
    const double lit = r > 0 ? (u * lx + v * ly) / r : 0;

    if (r > 0.8) {
        if (r > 0.97 || r < 0.825) return {kGoldDark, 1};
        double shade = r > 0.9 ? 0.8 + 0.3 * lit : 0.8 - 0.3 * lit;
        return {scale(kGold, shade), 1};
    }
    if (r < 0.2) {
        if (r > 0.17) return {kGoldDark, 1};
        return {scale(kGold, 0.9 + 0.25 * lit * (r / 0.17)), 1};
    }
    Rgb field = mix(kFieldLight, kFieldDeep, r / 0.8);
    if (r < 0.76) {
        const double phi = std::atan2(v, u) * 180.0 / kPi - turn;
        const double halfWidth = 34.0 * (1.0 - (r - 0.2) / 0.56);
        for (int k = 0; k < 3; ++k) {
            const double centre = k * 120.0 + 70.0 * (r - 0.2);
            const double off = wrapDegrees(phi - centre);
            if (std::fabs(off) < halfWidth) return {off > 0 ? kBladeLit : kBladeShade, 1};
        }
    }
    return {field, 1};
}

Canvas gridBackground(int w, int h)
{
    Canvas c(w, h, kGridBack);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (x % 10 == 0 || y % 10 == 0) c.set(x, y, kGridLine);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) c.set(x, y, kGridEdge);
        }
    return c;
}

// The emblem of radius `radius` at (cx, cy) with its soft shadow, above the
// group's name centred on `baseline`.
Canvas emblemScene(int w, int h, double cx, double cy, double radius, double turn, TextStyle style,
                   double baseline)
{
    Canvas c = gridBackground(w, h);
    const double off = radius * 0.09;
    const Box box{int(cx - radius - 4), int(cy - radius - 4), int(cx + radius + off + 5),
                  int(cy + radius + off + 5)};
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            double d = std::hypot(x + 0.5 - cx - off, y + 0.5 - cy - off);
            c.blend(x, y, kBlack, 0.55 * (1.0 - smoothstep(radius - 2.0, radius + 2.5, d)));
        }
    paintSampled(c, box, 4, [&](double x, double y) {
        return emblemAt((x - cx) / radius, (y - cy) / radius, turn);
    });

    const double width = StrokeText::measure("Ordvale", style);
    StrokeText name("Ordvale", style, std::round((w - width) / 2), baseline);
    const double drop = std::max(1.0, style.unit * 0.6);
    Box tb = name.bounds(drop);
    for (int y = tb.y0; y < tb.y1; ++y)
        for (int x = tb.x0; x < tb.x1; ++x) {
            double d = name.distance(x + 0.5 - drop, y + 0.5 - drop);
            c.blend(x, y, kBlack, 0.7 * clamp01(style.weight * style.unit / 2 - d + 0.5));
        }
    for (int y = tb.y0; y < tb.y1; ++y)
        for (int x = tb.x0; x < tb.x1; ++x) c.blend(x, y, kNameInk, name.coverage(x, y));
    return c;
}

Rgb hsv(double h, double s, double v)
{
    h = std::fmod(h, 1.0);
    if (h < 0) h += 1.0;
    const double f = h * 6.0;
    const int i = static_cast<int>(f) % 6;
    const double p = v * (1 - s), q = v * (1 - s * (f - std::floor(f))), t = v * (1 - s * (1 - (f - std::floor(f))));
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

}  // namespace

double emblemTurn(int frame)
{
    // Frames 1 to 19 make one seamless cycle (the blades repeat every 120
    // degrees, and the animation runs 1..19 and wraps to 1); frame 0, shown
    // once at start, is the emblem at rest, half a step before frame 1.
    if (frame <= 0) return 0.0;
    return (frame - 0.5) * 120.0 / (kFrameCount - 1);
}

Canvas animationFrame(int frame)
{
    return emblemScene(160, 100, 80, 40, 31, emblemTurn(frame), TextStyle{1.8, 1.25, 0.55}, 91);
}

Canvas aboutPicture()
{
    return emblemScene(80, 50, 40, 19, 14.5, 0.0, TextStyle{1.15, 1.25, 0.45}, 47);
}

Canvas splashPicture()
{
    const int w = 400, h = 300;
    const Rgb grey = rgb255(140, 140, 144);
    Canvas c(w, h, grey);

    // The swirl: three logarithmic spiral arms whose hue runs along the arm.
    const double cx = 262, cy = 128;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double phi = std::atan2(dy, dx);
            const double arm = 0.5 + 0.5 * std::cos(3.0 * phi - 2.6 * std::log(r + 1.0));
            const double body = smoothstep(0.45, 0.8, arm);
            const double reach = std::exp(-std::pow(r / 190.0, 2.0)) * smoothstep(4.0, 40.0, r);
            const Rgb colour = hsv(0.05 + std::log(r + 1.0) * 0.36, 0.7, 0.97);
            c.blend(x, y, colour, 0.9 * body * reach);
        }

    // "Tolvane": pale lettering with a dark rim and a soft shadow.
    const TextStyle style{8.0, 1.35, 0.9};
    const double width = StrokeText::measure("Tolvane", style);
    StrokeText name("Tolvane", style, std::round((396 - width) / 2), 268);
    const Box box = name.bounds(8);
    const double rim = 2.5;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const double hw = style.weight * style.unit / 2;
            const double ds = name.distance(x + 0.5 - 5, y + 0.5 - 5);
            c.blend(x, y, kBlack, 0.45 * (1.0 - smoothstep(hw - 1.0, hw + rim + 3.0, ds)));
        }
    const Rgb rimInk = rgb255(30, 26, 64);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) c.blend(x, y, rimInk, name.coverage(x, y, rim));
    const Rgb top = rgb255(255, 250, 226), bottom = rgb255(248, 196, 72);
    const double capTop = 268 - 7.5 * style.unit, base = 268;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const double t = clamp01((y + 0.5 - capTop) / (base - capTop));
            c.blend(x, y, mix(top, bottom, t), name.coverage(x, y));
        }
    return c;
}

PixelArt16 heartIcon()
{
    PixelArt16 art;
    // The classic heart curve (u^2 + v^2 - 1)^3 - u^2 v^3 <= 0, v upwards.
    auto inside = [](double px, double py) {
        const double u = (px - 16.0) / 12.0, v = (15.5 - py) / 12.0 + 0.1;
        const double a = u * u + v * v - 1.0;
        return a * a * a - u * u * v * v * v <= 0.0;
    };
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            std::uint8_t c = kClear;
            if (inside(px, py)) {
                c = Red;
                if (!inside(px + 2.0, py + 2.0)) c = DarkRed;  // shaded rim, lower right
                const double hx = px - 10.0, hy = py - 9.0;
                if ((hx + hy) * (hx + hy) + (hx - hy) * (hx - hy) * 0.3 < 7.0) c = White;  // shine on the left lobe
            }
            art.px[y][x] = c;
        }
    // A black outline round the heart.
    PixelArt16 out = art;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            if (art.px[y][x] != kClear) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((dx == 0) == (dy == 0)) continue;  // 4-neighbours only
                    if (nx >= 0 && ny >= 0 && nx < kIconSize && ny < kIconSize && art.px[ny][nx] != kClear)
                        out.px[y][x] = Black;
                }
        }
    return out;
}

PixelArt16 wedgePointer()
{
    PixelArt16 art;
    for (auto& row : art.px) row.fill(kClear);
    // Triangle from the tip (0, 0) to (22, 10) and (10, 22).
    auto inside = [](double x, double y) {
        const double e1 = 10.0 * x - 22.0 * y;   // <= 0 below the upper edge
        const double e2 = 22.0 * x - 10.0 * y;   // >= 0 right of the lower edge
        const double e3 = x + y;                 // the back edge x + y = 32
        return e1 <= 0.0 && e2 >= 0.0 && e3 <= 32.0;
    };
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (inside(x + 0.5, y + 0.5)) art.px[y][x] = x >= y ? Red : DarkRed;
    PixelArt16 out = art;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            if (art.px[y][x] == kClear) continue;
            bool edge = x == 0 || y == 0;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= kIconSize || ny >= kIconSize || art.px[ny][nx] == kClear) edge = true;
            }
            if (edge) out.px[y][x] = Black;
        }
    return out;
}

}  // namespace artgen
