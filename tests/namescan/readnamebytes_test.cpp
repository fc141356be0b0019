// The main window's read of a design's last bytes, on files the tests write:
// which bytes land where, the size it reports, and that the file is closed.
#include "mainwindow/namescan.h"
#include "mekfixture.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <vector>

namespace {

constexpr std::uint8_t kStale = 0xEE;   // an earlier file's bytes in the buffer

// Bytes whose value tells their offset apart from their neighbours' (251 is prime).
std::vector<std::uint8_t> patterned(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

bool closed(std::int32_t handle) { return ::fcntl(handle, F_GETFD) == -1 && errno == EBADF; }

struct ReadCase {
    const char* name;
    std::size_t size;
    std::int32_t bytesread;
    std::size_t firstOffset;   // the file offset of the byte that lands at the buffer's start
};

const ReadCase kReadCases[] = {
    {"Empty", 0, 0, 0},
    {"Short", 37, 37, 0},
    {"OneShortOfFull", 999, 999, 0},
    {"ExactlyFull", 1000, 1000, 0},          // fills the buffer, but the size says there is no more
    {"OneByteTooLong", 1001, 1000, 1},       // the last 1,000 bytes, not the first
    {"FarTooLong", 5000, 1000, 4000},
};

class ReadNameBytes : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNameBytes, LeavesTheFilesLastBytesAtTheBuffersStart)
{
    const ReadCase& c = GetParam();
    testsupport::TempFolder folder;
    const std::vector<std::uint8_t> bytes = patterned(c.size);
    mekfixture::writeBytes(folder / "tbr00usr.mek", bytes);

    auto mekbuf = std::make_unique<garage::NameBuffer>();
    mekbuf->fill(kStale);
    platform::OFSTRUCT mekof;
    const garage::NameRead read = garage::readNameBytes((folder / "tbr00usr.mek").string(), mekof, *mekbuf);

    EXPECT_GE(read.hmek, 0);
    EXPECT_TRUE(closed(read.hmek)) << "the file was left open";
    EXPECT_EQ(read.meksize, static_cast<std::int32_t>(c.size));
    ASSERT_EQ(read.bytesread, c.bytesread);
    const auto n = static_cast<std::ptrdiff_t>(c.bytesread);
    EXPECT_TRUE(std::equal(mekbuf->begin(), mekbuf->begin() + n, bytes.begin() + static_cast<std::ptrdiff_t>(c.firstOffset)));
    EXPECT_TRUE(std::all_of(mekbuf->begin() + n, mekbuf->end(), [](std::uint8_t b) { return b == kStale; }))
        << "bytes past those read were changed";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadNameBytes, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadNameBytesFailure, AMissingFileReadsNothing)
{
    testsupport::TempFolder folder;
    auto mekbuf = std::make_unique<garage::NameBuffer>();
    mekbuf->fill(kStale);
    platform::OFSTRUCT mekof;
    const garage::NameRead read = garage::readNameBytes((folder / "gone.mek").string(), mekof, *mekbuf);
    EXPECT_EQ(read.hmek, -1);
    EXPECT_EQ(read.bytesread, -1);
    EXPECT_TRUE(std::all_of(mekbuf->begin(), mekbuf->end(), [](std::uint8_t b) { return b == kStale; }));
}

}  // namespace
