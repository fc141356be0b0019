// libFuzzer target over the reading of design files and everything that looks
// at the bytes read: the eight location readers, the item lookup, the cheat
// marks, the details window's name scan, and the main window's reader of a
// design's last bytes with its name scan.
//
// Each input is written to a file in a scratch folder of this process's own
// (parallel workers never share one; it goes when the process exits) and read
// back through both readers; the buffers handed to the scans are heap blocks
// of exactly their size, so any read outside them is caught by
// AddressSanitizer. A broken promise of a reader (bytes misplaced, a failed
// read leaving bytes behind, a file left open) aborts. The target is built by
// CMake with -DTOLVANE_FUZZ=ON; fuzz/run.sh builds and runs it.
#include "details/itemtable.h"
#include "details/limits.h"
#include "details/locations.h"
#include "details/record.h"
#include "mainwindow/namescan.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The scratch file, in a folder made for this process on its first input.
std::string scratchDir;
std::string scratchFile;

void removeScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir, ignored);
}

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void makeScratch()
{
    // Under TOLVANE_FUZZ_DIR when given (fuzz/run.sh removes that folder as a
    // whole, also after a crash), else under TMPDIR or /tmp.
    const char* base = std::getenv("TOLVANE_FUZZ_DIR");
    if (base == nullptr || *base == '\0') base = std::getenv("TMPDIR");
    if (base == nullptr || *base == '\0') base = "/tmp";
    std::string tmpl = std::string(base) + "/tolvane-fuzz-XXXXXX";
    check(::mkdtemp(tmpl.data()) != nullptr, "cannot make a scratch folder");
    scratchDir = tmpl;
    scratchFile = scratchDir + "/fuzz.mek";
    std::atexit(removeScratch);
}

void writeInput(const std::uint8_t* data, std::size_t size)
{
    if (scratchDir.empty()) makeScratch();
    const int fd = ::open(scratchFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "cannot write the scratch file");
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        check(n > 0, "cannot write the scratch file");
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

bool printable(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 32 && c <= 126; });
}

bool closed(std::int32_t handle) { return ::fcntl(handle, F_GETFD) == -1 && errno == EBADF; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reading.
    writeInput(data, size);
    auto record = std::make_unique<details::Record>();
    record->mekdata.fill(0x5A);   // an earlier design's bytes
    // The readers take the file's path as they take a bare name: whole, to open().
    const details::ReadResult res = details::readDesign(scratchFile, *record);
    if (size <= static_cast<std::size_t>(details::kBufferSize)) {
        check(res.ok, "a file that fits was not read");
        check(record->meksize == static_cast<std::int32_t>(size), "wrong size");
        check(std::equal(data, data + size, record->mekdata.begin()), "bytes misplaced");
        check(std::all_of(record->mekdata.begin() + static_cast<std::ptrdiff_t>(size), record->mekdata.end(),
                          [](std::uint8_t b) { return b == 0; }),
              "bytes left past the end of the file");
    } else {
        check(!res.ok && !res.reason.empty(), "a file too long was read");
        check(std::all_of(record->mekdata.begin(), record->mekdata.end(), [](std::uint8_t b) { return b == 0; }),
              "bytes left after a failed read");
    }

    // The rest works on a buffer holding the input's first bytes, also for
    // inputs too long for the reader.
    auto buffer = std::make_unique<details::Buffer>();
    buffer->fill(0);
    std::copy_n(data, std::min<std::size_t>(size, buffer->size()), buffer->begin());

    for (const details::LocationInfo& info : details::kLocations) {
        const details::SlotRows rows = details::readLocation(*buffer, info.location);
        check(rows.count == (*buffer)[static_cast<std::size_t>(info.countAt)], "count is not the count byte");
        check(rows.rows.size() == static_cast<std::size_t>(rows.count), "one row per slot");
        (void)details::armourText(*buffer, info.location);
    }

    // The readers look up every slot; a few pairs straight from the input too.
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(size, 64); i += 2) (void)details::itemName(data[i], data[i + 1]);

    const std::string chassis = size >= 3 ? std::string(reinterpret_cast<const char*>(data), 3) : std::string();
    (void)details::cheatMarks(*buffer, chassis);
    (void)details::cheatMarks(*buffer, mekscheme::kChassis[size % mekscheme::kChassis.size()].code);
    (void)details::heatSinkText((*buffer)[details::kHeatsinks2At], ",");

    // The details window's name scan, with the reader's size and with sizes the
    // input picks (negative, zero, past the buffer).
    const std::int32_t sizes[] = {
        static_cast<std::int32_t>(std::min<std::size_t>(size, 0x7FFFFFFF)), -1, 0, 1, details::kBufferSize,
        size >= 2 ? static_cast<std::int32_t>(static_cast<std::int16_t>(data[0] | data[1] << 8)) : 7,
    };
    for (std::int32_t s : sizes) check(printable(details::mechNameOf(*buffer, s)), "name not printable");

    // The main window's reader: the file's last bytes, at most a buffer full,
    // at the buffer's start; what lies past them is an earlier file's.
    auto mekbuf = std::make_unique<garage::NameBuffer>();
    mekbuf->fill(0x5A);
    platform::OFSTRUCT mekof;
    const garage::NameRead read = garage::readNameBytes(scratchFile, mekof, *mekbuf);
    const std::size_t n = std::min<std::size_t>(size, garage::kNameBufferSize);
    check(read.hmek >= 0 && closed(read.hmek), "the design was not opened, or left open");
    check(read.meksize == static_cast<std::int32_t>(size), "main window reader: wrong size");
    check(read.bytesread == static_cast<std::int32_t>(n), "main window reader: wrong count");
    check(std::equal(data + (size - n), data + size, mekbuf->begin()), "main window reader: not the last bytes");
    check(std::all_of(mekbuf->begin() + static_cast<std::ptrdiff_t>(n), mekbuf->end(),
                      [](std::uint8_t b) { return b == 0x5A; }),
          "main window reader: wrote past the bytes read");

    // Its scan over a buffer of exactly the bytes read.
    const std::vector<std::uint8_t> exact(mekbuf->begin(), mekbuf->begin() + static_cast<std::ptrdiff_t>(n));
    const std::string name = garage::scanMechName(exact.data(), static_cast<std::int32_t>(n));
    check(name.size() <= static_cast<std::size_t>(garage::kMaxNameLength) && printable(name),
          "main window name out of bounds");
    return 0;
}
