// Reads a design file through the old file functions; see record.h.
#include "record.h"

#include "platform/fileapi.h"

#include <cerrno>
#include <cstring>

namespace details {

namespace {

std::string systemReason(int err, const char* otherwise)
{
    return err != 0 ? std::string(std::strerror(err)) : std::string(otherwise);
}

}  // namespace

ReadResult readDesign(const std::string& mekfile, Record& record)
{
    record.mekdata.fill(0);
    record.meksize = -1;

    platform::OFSTRUCT mekof;
    const std::int32_t hmek = platform::OpenFile(mekfile, mekof, platform::OF_READ);
    if (hmek == -1) return {false, systemReason(mekof.nErrCode, "the file cannot be opened")};

    ReadResult result{true, {}};
    std::uint32_t high = 0;
    errno = 0;
    const std::int32_t size = platform::GetFileSize(hmek, &high);
    const int sizeErr = errno;
    if (size == -1 && high == 0 && sizeErr != 0) {
        // The size query failed; a file of 0xFFFFFFFF bytes answers -1 too, but
        // without an error, and is caught as too long below.
        result = {false, systemReason(sizeErr, "the size of the file cannot be read")};
    } else if (high != 0 || size < 0 || size > kBufferSize) {
        record.meksize = size;
        result = {false, "the file is longer than 1001 bytes"};
    } else {
        record.meksize = size;
        errno = 0;
        const std::int32_t got = platform::_lread(hmek, record.mekdata.data(), static_cast<std::uint32_t>(size));
        const int readErr = errno;
        if (got != size) {
            record.mekdata.fill(0);
            result = {false, got < 0 ? systemReason(readErr, "the file cannot be read")
                                     : "the file ended after " + std::to_string(got) + " of " +
                                           std::to_string(size) + " bytes"};
        }
    }
    platform::CloseHandle(hmek);
    return result;
}

}  // namespace details
