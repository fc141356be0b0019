// The three program-wide variables, shared by all windows for the whole run.
#pragma once

#include <QString>
#include <cstdint>

namespace app {

inline std::int32_t scrwidth = 0;   // full-screen client width in pixels (main window's first load)
inline std::int32_t scrheight = 0;  // full-screen client height in pixels
inline QString selectedfile;        // bare file name of the design selected in the main window, or empty

}  // namespace app
