// The program's version text, as the main window's caption and the About box
// show it. Plain C++, no Qt; each window builds its own caption around it.
#pragma once

namespace resources {

inline constexpr char kVersion[] = "0.02.0000 Beta";

}  // namespace resources
