// libFuzzer target over the reading of design files and everything that looks
// at the bytes read: the eight location readers, the item lookup, the cheat
// marks, the details window's name scan and the main window's name scan.
//
// Each input is written to a file in a scratch folder and read back through
// the design reader; the buffers handed to the scans are heap blocks of exactly
// their size, so any read outside them is caught by AddressSanitizer. A broken
// promise of the reader (bytes misplaced, a failed read leaving bytes behind)
// aborts. Building and running is fuzz/run.sh.
#include "details/itemtable.h"
#include "details/limits.h"
#include "details/locations.h"
#include "details/record.h"
#include "mainwindow/namescan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kFile = "fuzz.mek";

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void writeInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(kFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader takes bare names in the current folder: work in a scratch folder.
    static std::string dir;
    if (const char* given = std::getenv("TOLVANE_FUZZ_DIR")) {
        dir = given;
    } else {
        char tmpl[] = "/tmp/tolvane-fuzz-XXXXXX";
        check(::mkdtemp(tmpl) != nullptr, "cannot make a scratch folder");
        dir = tmpl;
    }
    check(::chdir(dir.c_str()) == 0, "cannot enter the scratch folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reading.
    writeInput(data, size);
    auto record = std::make_unique<details::Record>();
    record->mekdata.fill(0x5A);   // an earlier design's bytes
    const details::ReadResult res = details::readDesign(kFile, *record);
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

    // The main window's scan over a buffer of exactly the bytes it read.
    const std::size_t n = std::min<std::size_t>(size, garage::kNameBufferSize);
    const std::vector<std::uint8_t> mekbuf(data, data + n);
    const std::string name = garage::scanMechName(mekbuf.data(), static_cast<std::int32_t>(n));
    check(name.size() <= static_cast<std::size_t>(garage::kMaxNameLength) && printable(name),
          "main window name out of bounds");
    return 0;
}
