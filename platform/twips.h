// Twips, the unit of every window and control geometry: 15 twips to a pixel.
// The toolkit keeps whole pixels, so a value set is rounded to the nearest pixel
// and a value read back is that pixel count in twips again.
#pragma once

#include <cmath>

namespace platform {

inline constexpr float kTwipsPerPixel = 15.0f;

inline int toPixels(float twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline float toTwips(int pixels)
{
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

}  // namespace platform
