// The number of frames of the splash's animation: frame00.bmp .. frame19.bmp.
// Plain C++, no Qt: the artwork generator draws this many, resources/
// CMakeLists embeds this many (it reads the number from this line), the
// loaders and the splash hold this many.
#pragma once

namespace resources {

inline constexpr int kFrameCount = 20;

}  // namespace resources
