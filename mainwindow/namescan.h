// The main window's mech-name scan: the printable run at the end of a design
// file's last bytes, at most its last 24 characters. Plain logic on a buffer;
// opening and reading the file is the window's `Getname`.
#pragma once

#include <cstdint>
#include <string>

namespace garage {

inline constexpr int kNameBufferSize = 1000;   // the reader's buffer: the file's last bytes
inline constexpr int kMaxNameLength = 24;

// Scans `buffer[0 .. bytesread-1]` backwards: bytes below 32 at the end are
// passed over, a byte above 126 ends the scan, and of the printable run found
// the last 24 characters make the name. `bytesread` below 1 gives "".
std::string scanMechName(const std::uint8_t* buffer, std::int32_t bytesread);

}  // namespace garage
