// POSIX stand-ins for the old file functions; see fileapi.h.
#include "fileapi.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::int32_t OpenFile(const std::string& name, OFSTRUCT& record, std::uint32_t style)
{
    record = OFSTRUCT{};
    record.cBytes = sizeof(OFSTRUCT);
    const std::size_t n = std::min(name.size(), sizeof(record.szPathName) - 1);
    std::memcpy(record.szPathName, name.data(), n);

    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (style & 0x3u) {
    case OF_READ: flags |= O_RDONLY; break;
    case OF_READWRITE: flags |= O_RDWR; break;
    default: flags |= O_WRONLY; break;
    }
    if (name.empty()) {
        record.nErrCode = ENOENT;
        return -1;
    }
    // O_NONBLOCK: a pipe or device that bears a design's name cannot hang the
    // open; for files it changes nothing. GetFileSize answers -1 for anything
    // that is not a regular file, so nothing is read from one.
    const int fd = ::open(name.c_str(), flags);
    if (fd < 0) {
        record.nErrCode = static_cast<std::uint16_t>(errno);
        return -1;
    }
    return fd;
}

std::int32_t GetFileSize(std::int32_t handle, std::uint32_t* high)
{
    if (high) *high = 0;
    struct stat st {};
    if (handle < 0) {
        errno = EBADF;
        return -1;
    }
    if (::fstat(handle, &st) != 0) return -1;  // errno says why
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (high) *high = static_cast<std::uint32_t>(size >> 32);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(size & 0xFFFFFFFFu));
}

std::int32_t _lread(std::int32_t handle, void* buffer, std::uint32_t count)
{
    if (handle < 0 || (buffer == nullptr && count > 0)) return -1;
    // A count that reads as negative (a failed size query) reads nothing.
    if (count > 0x7FFFFFFFu) return -1;
    ssize_t got;
    do
        got = ::read(handle, buffer, count);
    while (got < 0 && errno == EINTR);
    return got < 0 ? -1 : static_cast<std::int32_t>(got);
}

std::int32_t _llseek(std::int32_t handle, std::int32_t offset, std::int32_t origin)
{
    if (handle < 0 || origin < 0 || origin > 2) return -1;
    const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
    const off_t at = ::lseek(handle, offset, whence);
    return at < 0 || at > 0x7FFFFFFF ? -1 : static_cast<std::int32_t>(at);
}

std::int32_t CloseHandle(std::int32_t handle)
{
    if (handle < 0) return 0;
    return ::close(handle) == 0 ? 1 : 0;
}

}  // namespace platform
