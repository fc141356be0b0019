// Reading one design file into the details window's byte buffer, and the fixed
// places of the header values in it.
//
// readDesign opens a bare file name in the current folder for reading only,
// asks its size and reads it whole into a 1,001-byte buffer that it clears
// first. It never writes or creates a file. What the window shows when a file
// cannot be read is the window's business: readDesign only says why.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace details {

inline constexpr int kBufferSize = 1001;   // positions 0 to 1000
using Buffer = std::array<std::uint8_t, kBufferSize>;

// Header fields: the first byte of each of six four-byte fields.
inline constexpr int kTonsAt = 0;
inline constexpr int kEngineAt = 4;
inline constexpr int kJumpjetsAt = 8;
inline constexpr int kHeatsinks2At = 12;   // the heat-sink value times two
inline constexpr int kWeaponsAt = 16;
inline constexpr int kAmmoAt = 20;

// The window's reader state. Position k of mekdata holds the byte at file
// offset k; every position from meksize on holds 0.
struct Record {
    Buffer mekdata{};
    std::int32_t meksize = 0;   // the size GetFileSize gave; -1 when not known
};

struct ReadResult {
    bool ok = false;
    std::string reason;   // why the file could not be read; empty when ok
};

// Reads `mekfile` into `record`. The buffer is cleared before anything else.
// Fails (buffer left all zero) when the file cannot be opened, its size cannot
// be had, it is longer than 1,001 bytes, or its bytes cannot be read whole.
// meksize is -1 when the file could not be opened or sized, else its size.
ReadResult readDesign(const std::string& mekfile, Record& record);

}  // namespace details
