// Byte writers of the artwork generator. All values little endian.
#include "bmpfile.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {

void put16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void fileHeader(Bytes& b, std::uint32_t fileSize, std::uint32_t dataOffset)
{
    b.push_back('B');
    b.push_back('M');
    put32(b, fileSize);
    put32(b, 0);
    put32(b, dataOffset);
}

// BITMAPINFOHEADER
void infoHeader(Bytes& b, int w, int h, unsigned bits, unsigned compression, std::uint32_t imageSize,
                std::uint32_t coloursUsed)
{
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h));
    put16(b, 1);
    put16(b, bits);
    put32(b, compression);
    put32(b, imageSize);
    put32(b, 2835);  // 72 dpi
    put32(b, 2835);
    put32(b, coloursUsed);
    put32(b, 0);
}

std::uint32_t key(Colour8 c) { return (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2]; }
Colour8 unkey(std::uint32_t k) { return {std::uint8_t(k >> 16), std::uint8_t(k >> 8), std::uint8_t(k)}; }

struct Entry {
    std::uint32_t colour;
    std::uint64_t count;
};

int channel(std::uint32_t k, int ch) { return (k >> (16 - 8 * ch)) & 0xFF; }

int widestChannel(const std::vector<Entry>& box, int* range)
{
    int best = 0, bestRange = -1;
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (const Entry& e : box) {
            lo = std::min(lo, channel(e.colour, ch));
            hi = std::max(hi, channel(e.colour, ch));
        }
        if (hi - lo > bestRange) {
            bestRange = hi - lo;
            best = ch;
        }
    }
    *range = bestRange;
    return best;
}

}  // namespace

Quantised quantise(const std::vector<Canvas>& pictures)
{
    std::map<std::uint32_t, std::uint64_t> histogram;
    for (const Canvas& c : pictures)
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) ++histogram[key(c.rgb8(x, y))];

    std::vector<std::vector<Entry>> boxes(1);
    for (auto [k, n] : histogram) boxes[0].push_back({k, n});

    // Split the box with the widest colour range at its weighted median until
    // there are 256 boxes or no box holds more than one colour.
    while (boxes.size() < 256) {
        int pick = -1, pickRange = 0, pickChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2) continue;
            int range = 0;
            int ch = widestChannel(boxes[i], &range);
            if (range > pickRange) {
                pick = static_cast<int>(i);
                pickRange = range;
                pickChannel = ch;
            }
        }
        if (pick < 0) break;
        std::vector<Entry>& box = boxes[pick];
        std::sort(box.begin(), box.end(), [pickChannel](const Entry& a, const Entry& b) {
            int ca = channel(a.colour, pickChannel), cb = channel(b.colour, pickChannel);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        std::uint64_t total = 0;
        for (const Entry& e : box) total += e.count;
        std::uint64_t acc = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < box.size(); ++i) {
            acc += box[i].count;
            cut = i + 1;
            if (acc * 2 >= total) break;
        }
        std::vector<Entry> upper(box.begin() + static_cast<long>(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }

    Quantised q;
    for (const auto& box : boxes) {
        double sum[3] = {0, 0, 0};
        double n = 0;
        for (const Entry& e : box) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += double(channel(e.colour, ch)) * double(e.count);
            n += double(e.count);
        }
        Colour8 c;
        for (int ch = 0; ch < 3; ++ch) c[ch] = static_cast<std::uint8_t>(std::lround(sum[ch] / n));
        q.palette.push_back(c);
    }

    std::map<std::uint32_t, std::uint8_t> nearest;
    for (auto [k, n] : histogram) {
        (void)n;
        Colour8 c = unkey(k);
        int best = 0;
        long bestD = -1;
        for (std::size_t i = 0; i < q.palette.size(); ++i) {
            long d = 0;
            for (int ch = 0; ch < 3; ++ch) {
                long e = long(c[ch]) - long(q.palette[i][ch]);
                d += e * e;
            }
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = static_cast<int>(i);
            }
        }
        nearest[k] = static_cast<std::uint8_t>(best);
    }
    for (const Canvas& c : pictures) {
        IndexedImage img;
        img.width = c.width();
        img.height = c.height();
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) img.index.push_back(nearest[key(c.rgb8(x, y))]);
        q.images.push_back(std::move(img));
    }
    return q;
}

Bytes bmp24(const Canvas& picture)
{
    const int w = picture.width(), h = picture.height();
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(h);
    Bytes b;
    fileHeader(b, 54 + imageSize, 54);
    infoHeader(b, w, h, 24, 0, imageSize, 0);
    for (int y = h - 1; y >= 0; --y) {
        std::size_t start = b.size();
        for (int x = 0; x < w; ++x) {
            Colour8 c = picture.rgb8(x, y);
            b.push_back(c[2]);
            b.push_back(c[1]);
            b.push_back(c[0]);
        }
        while (b.size() - start < stride) b.push_back(0);
    }
    return b;
}

Bytes rle8Stream(const IndexedImage& img)
{
    Bytes out;
    for (int y = img.height - 1; y >= 0; --y) {
        const std::uint8_t* row = &img.index[static_cast<std::size_t>(y) * img.width];
        const int w = img.width;
        auto runAt = [&](int i) {
            int n = 1;
            while (i + n < w && n < 255 && row[i + n] == row[i]) ++n;
            return n;
        };
        int i = 0;
        while (i < w) {
            int run = runAt(i);
            if (run >= 3) {  // encoded run
                out.push_back(static_cast<std::uint8_t>(run));
                out.push_back(row[i]);
                i += run;
                continue;
            }
            // Gather pixels up to the next run of three or more.
            int j = i;
            while (j < w) {
                int r = runAt(j);
                if (r >= 3 || j - i + r > 255) break;
                j += r;
            }
            const int n = j - i;
            if (n >= 3) {  // absolute block, padded to a 16-bit boundary
                out.push_back(0);
                out.push_back(static_cast<std::uint8_t>(n));
                out.insert(out.end(), row + i, row + j);
                if (n % 2) out.push_back(0);
            } else {
                for (int k = i; k < j; ++k) {
                    out.push_back(1);
                    out.push_back(row[k]);
                }
            }
            i = j;
        }
        out.push_back(0);  // end of line
        out.push_back(0);
    }
    out.push_back(0);  // end of bitmap
    out.push_back(1);
    return out;
}

Bytes bmpRle8(const IndexedImage& image, const std::vector<Colour8>& palette)
{
    if (palette.size() > 256) throw std::runtime_error("artgen: palette too large");
    const Bytes data = rle8Stream(image);
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    Bytes b;
    fileHeader(b, offset + static_cast<std::uint32_t>(data.size()), offset);
    infoHeader(b, image.width, image.height, 8, 1 /* BI_RLE8 */, static_cast<std::uint32_t>(data.size()), 256);
    for (std::size_t i = 0; i < 256; ++i) {
        Colour8 c = i < palette.size() ? palette[i] : Colour8{0, 0, 0};
        b.push_back(c[2]);
        b.push_back(c[1]);
        b.push_back(c[0]);
        b.push_back(0);
    }
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

const std::array<Colour8, 16> kStandard16 = {{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

namespace {

// ICONDIR with one entry, then the BMP payload: header with doubled height,
// the 16 colours, the 4-bit colour rows and the 1-bit transparency mask.
Bytes iconOrCursor(const PixelArt16& art, unsigned type, unsigned field4, unsigned field6)
{
    constexpr int n = kIconSize;
    constexpr std::uint32_t xorSize = n * n / 2;          // 16 bytes a row
    constexpr std::uint32_t andSize = n * 4;              // 32 bits a row
    constexpr std::uint32_t payload = 40 + 16 * 4 + xorSize + andSize;
    Bytes b;
    put16(b, 0);
    put16(b, type);
    put16(b, 1);
    b.push_back(n);
    b.push_back(n);
    b.push_back(16);  // colour count
    b.push_back(0);
    put16(b, field4);  // icon: planes; cursor: hotspot x
    put16(b, field6);  // icon: bits per pixel; cursor: hotspot y
    put32(b, payload);
    put32(b, 22);
    infoHeader(b, n, 2 * n, 4, 0, xorSize + andSize, 16);
    for (const Colour8& c : kStandard16) {
        b.push_back(c[2]);
        b.push_back(c[1]);
        b.push_back(c[0]);
        b.push_back(0);
    }
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; x += 2) {
            auto nib = [&](int xx) {
                std::uint8_t v = art.px[y][xx];
                return static_cast<std::uint8_t>(v == kClear ? Black : (v & 0x0F));
            };
            b.push_back(static_cast<std::uint8_t>((nib(x) << 4) | nib(x + 1)));
        }
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; x += 8) {
            std::uint8_t bits = 0;
            for (int k = 0; k < 8; ++k)
                if (art.px[y][x + k] == kClear) bits |= static_cast<std::uint8_t>(0x80 >> k);
            b.push_back(bits);
        }
    return b;
}

}  // namespace

Bytes iconFile(const PixelArt16& art) { return iconOrCursor(art, 1, 1, 4); }

Bytes cursorFile(const PixelArt16& art, int hotX, int hotY)
{
    return iconOrCursor(art, 2, static_cast<unsigned>(hotX), static_cast<unsigned>(hotY));
}

}  // namespace artgen
