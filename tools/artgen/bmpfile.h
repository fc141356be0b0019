// File formats of the artwork generator: 24-bit BMP, 256-colour BMP with
// BI_RLE8 compression, and 16-colour ICO / CUR files with a 4-bit BMP payload.
// It also reduces full-colour pictures to a shared 256-colour palette. The
// pictures themselves are drawn in artwork.h.
#pragma once

#include "raster.h"

#include <array>
#include <cstdint>
#include <vector>

namespace artgen {

using Bytes = std::vector<std::uint8_t>;
using Colour8 = std::array<std::uint8_t, 3>;  // r, g, b

// A picture of palette indices, rows from the top.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> index;
    std::uint8_t at(int x, int y) const { return index[static_cast<std::size_t>(y) * width + x]; }
};

// The colours of all the pictures reduced by median cut to at most 256
// entries, and each picture mapped to its nearest entries.
struct Quantised {
    std::vector<Colour8> palette;
    std::vector<IndexedImage> images;
};
Quantised quantise(const std::vector<Canvas>& pictures);

Bytes bmp24(const Canvas& picture);

// The BI_RLE8 stream: every row written out in full (runs and absolute
// blocks only, never a delta or a short row), each row closed by an end of
// line, the whole closed by an end of bitmap. Rows from the bottom, as BMP
// stores them.
Bytes rle8Stream(const IndexedImage& image);
Bytes bmpRle8(const IndexedImage& image, const std::vector<Colour8>& palette);

// 32 x 32 pixel art in the 16 standard colours; index kClear is transparent.
constexpr int kIconSize = 32;
constexpr std::uint8_t kClear = 0xFF;
struct PixelArt16 {
    std::array<std::array<std::uint8_t, kIconSize>, kIconSize> px{};  // [y][x]
};
extern const std::array<Colour8, 16> kStandard16;  // the 16-colour VGA palette
enum Std16 : std::uint8_t {
    Black, DarkRed, DarkGreen, DarkYellow, DarkBlue, DarkMagenta, DarkCyan, LightGrey,
    DarkGrey, Red, Green, Yellow, Blue, Magenta, Cyan, White
};

Bytes iconFile(const PixelArt16& art);
Bytes cursorFile(const PixelArt16& art, int hotX, int hotY);

}  // namespace artgen
