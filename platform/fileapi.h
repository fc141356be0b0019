// The file functions the windows call by their old names, on POSIX descriptors.
//
// OpenFile, GetFileSize, _lread and CloseHandle behave as the windows expect of
// them: every failure answers -1, and every later call made with the handle -1
// fails harmlessly (no crash, nothing read, nothing closed). A handle is a plain
// file descriptor. OpenFile never creates a file.
//
// Renames and deletes live in fileops.h; this header only reads.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The 136-byte open record. The windows hand one to OpenFile and never read it;
// OpenFile fills the error code and the path the way the old record carried them.
struct OFSTRUCT {
    std::uint8_t cBytes = 0;
    std::uint8_t fFixedDisk = 0;
    std::uint16_t nErrCode = 0;
    std::uint16_t Reserved1 = 0;
    std::uint16_t Reserved2 = 0;
    char szPathName[128] = {};
};
static_assert(sizeof(OFSTRUCT) == 136, "the open record is 136 bytes");

// OpenFile styles the windows use.
inline constexpr std::uint32_t OF_READ = 0;
inline constexpr std::uint32_t OF_READWRITE = 2;

// Opens a bare name (relative to the current folder) for reading (style 0) or for
// reading and writing (style 2). Returns the handle or -1.
std::int32_t OpenFile(const std::string& name, OFSTRUCT& record, std::uint32_t style);

// The file's size in bytes (low 32 bits), or -1 (also for anything that is not
// a regular file). `high` may be null; when given it receives the high 32 bits.
std::int32_t GetFileSize(std::int32_t handle, std::uint32_t* high);

// Reads up to `count` bytes from the current position in one read, as the old
// function does: the number read (for a regular file all of it up to `count`
// or the end; from a pipe what it holds), 0 at the end, or -1. A read that a
// signal interrupts before it got anything is made again.
std::int32_t _lread(std::int32_t handle, void* buffer, std::uint32_t count);

// Moves the file position: origin 0 from the start, 1 from the current
// position, 2 from the end. The new position, or -1.
std::int32_t _llseek(std::int32_t handle, std::int32_t offset, std::int32_t origin);

// Closes the handle. Returns 1 on success, 0 on failure (handle -1 included).
std::int32_t CloseHandle(std::int32_t handle);

}  // namespace platform
