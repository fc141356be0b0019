// The main window's mech-name reader, as plain functions: the read of a design
// file's last bytes, and the scan that finds the printable run at their end,
// at most its last 24 characters. Keeping the name in the window's variables
// and its list is the window's `Getname`.
#pragma once

#include "platform/fileapi.h"

#include <array>
#include <cstdint>
#include <string>

namespace garage {

inline constexpr int kNameBufferSize = 1000;   // the reader's buffer: the file's last bytes
inline constexpr int kMaxNameLength = 24;

using NameBuffer = std::array<std::uint8_t, kNameBufferSize>;

// What a read of a design's last bytes leaves: the handle it used (closed by
// the time the read returns; -1 after a failed open), the file's size and the
// number of bytes now at the start of the buffer (-1 when the read failed).
struct NameRead {
    std::int32_t hmek = -1;
    std::int32_t meksize = 0;
    std::int32_t bytesread = 0;
};

// Opens the bare name `openname` read-only, reads up to kNameBufferSize bytes
// into `mekbuf` and closes the file. Only a read that fills the buffer asks for
// the file's size; of a longer file (or one whose size cannot be had) the last
// kNameBufferSize bytes are read instead, since the name stands at the end.
// `meksize` is the size asked, or else the bytes read. Bytes of `mekbuf` past
// `bytesread` are left as they were.
NameRead readNameBytes(const std::string& openname, platform::OFSTRUCT& mekof, NameBuffer& mekbuf);

// Scans `buffer[0 .. bytesread-1]` backwards: bytes below 32 at the end are
// passed over, a byte above 126 ends the scan, and of the printable run found
// the last 24 characters make the name. `bytesread` below 1 gives "".
std::string scanMechName(const std::uint8_t* buffer, std::int32_t bytesread);

}  // namespace garage
