// The colours the windows paint their faces with, as the old toolkit stored
// them (0x00BBGGRR). Plain values, no Qt: turning one into a widget's palette
// is forms.h's.
#pragma once

#include <cstdint>

namespace platform {

using Colour = std::uint32_t;  // 0x00BBGGRR

inline constexpr Colour kLightGrey = 0x00C0C0C0;  // a list, box or button face without a mark
inline constexpr Colour kGrey = 0x00808080;       // the main and details windows' background
inline constexpr Colour kBlue = 0x00FF0000;       // headings and armour values
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kLightRed = 0x008080FF;   // the details window's cheat mark

}  // namespace platform
