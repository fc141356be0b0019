// Reading design files into the details window's buffer: positions, sizes at
// and past the buffer's end, failures, and nothing left of an earlier design.
#include "details/record.h"

#include "mekfixture.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using details::Record;
using details::readDesign;

namespace {

// The reader takes bare names in the current folder: work inside the fixture
// folder for the test's length.
class InFolder {
public:
    explicit InFolder(const fs::path& dir) : back_(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(back_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path back_;
};

int openDescriptors()
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

std::vector<std::uint8_t> pattern(std::size_t n)
{
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i % 251 + 1);   // never 0
    return b;
}

// Every position from `from` on holds 0.
::testing::AssertionResult zeroFrom(const Record& r, std::size_t from)
{
    for (std::size_t i = from; i < r.mekdata.size(); ++i)
        if (r.mekdata[i] != 0) return ::testing::AssertionFailure() << "position " << i << " holds " << int{r.mekdata[i]};
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ReadDesign, PutsEveryFieldAtItsFileOffset)
{
    testsupport::TempFolder dir;
    mekfixture::Design d;
    d.tons = 75; d.engine = 4; d.jumpjets = 3; d.heatsinks2 = 15; d.weapons = 6; d.ammo = 2;
    for (int l = 0; l < 8; ++l) {
        auto& L = d.loc[static_cast<std::size_t>(l)];
        L.armour = static_cast<std::uint8_t>(10 + l);
        L.rear = static_cast<std::uint8_t>(30 + l);
        L.slots = {static_cast<std::uint16_t>(5900 + l), 5750};
    }
    d.name = "Ulric";
    mekfixture::writeDesign(dir / "tbr01usr.mek", d);

    InFolder in(dir.path());
    Record r;
    const auto res = readDesign("tbr01usr.mek", r);
    ASSERT_TRUE(res.ok) << res.reason;
    EXPECT_EQ(res.reason, "");
    EXPECT_EQ(r.meksize, static_cast<std::int32_t>(344 + 5 + 8));
    const int header[][2] = {{0, 75}, {4, 4}, {8, 3}, {12, 15}, {16, 6}, {20, 2}};
    for (const auto& [at, v] : header) EXPECT_EQ(r.mekdata[at], v) << "offset " << at;
    // Front armour, rear armour, first slot code (low, high), slot count, by block.
    const int block[8][5] = {{24, 28, 36, 37, 60},     {64, 68, 76, 77, 100},   {104, 108, 116, 117, 140},
                             {144, 148, 156, 157, 180}, {184, 188, 196, 197, 220}, {224, 228, 236, 237, 260},
                             {264, 268, 276, 277, 300}, {304, 308, 316, 317, 340}};
    for (int l = 0; l < 8; ++l) {
        const auto& p = block[l];
        EXPECT_EQ(r.mekdata[p[0]], 10 + l) << "block " << l;
        EXPECT_EQ(r.mekdata[p[1]], 30 + l) << "block " << l;
        EXPECT_EQ(r.mekdata[p[3]] * 256 + r.mekdata[p[2]], 5900 + l) << "block " << l;
        EXPECT_EQ(r.mekdata[p[4]], 2) << "block " << l;
    }
    EXPECT_EQ(std::string(r.mekdata.begin() + 344, r.mekdata.begin() + 349), "Ulric");
    EXPECT_TRUE(zeroFrom(r, 349));
}

TEST(ReadDesign, TakesTheFirstByteOfAFourByteField)
{
    testsupport::TempFolder dir;
    std::vector<std::uint8_t> bytes(24, 0);
    bytes[4] = 44; bytes[5] = 1;   // engine field 44, 1, 0, 0
    mekfixture::writeBytes(dir / "frm01usr.mek", bytes);
    InFolder in(dir.path());
    Record r;
    ASSERT_TRUE(readDesign("frm01usr.mek", r).ok);
    EXPECT_EQ(r.mekdata[details::kEngineAt], 44);
}

// Files of sizes around the buffer's, and files that cannot be read.
struct SizeCase {
    const char* label;
    std::function<void(const fs::path&)> make;   // writes "x.mek" into the folder, or not
    const char* open;                            // the name handed to the reader
    bool ok;
    std::int32_t meksize;
    std::size_t filled;    // positions 0..filled-1 hold the pattern, the rest 0
    std::string reason;
};

class ReadDesignSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ReadDesignSize, FillsExactlyTheFileOrFailsWithAReason)
{
    const SizeCase& c = GetParam();
    testsupport::TempFolder dir;
    c.make(dir.path());
    InFolder in(dir.path());
    Record r;
    r.mekdata.fill(0xEE);   // whatever an earlier read left
    r.meksize = 777;
    const auto filesBefore = dir.files();
    const int fds = openDescriptors();
    const auto res = readDesign(c.open, r);
    EXPECT_EQ(openDescriptors(), fds) << "a handle was left open";
    EXPECT_EQ(res.ok, c.ok);
    EXPECT_EQ(res.reason, c.reason);
    EXPECT_EQ(r.meksize, c.meksize);
    const auto want = pattern(c.filled);
    for (std::size_t i = 0; i < c.filled; ++i) ASSERT_EQ(r.mekdata[i], want[i]) << "position " << i;
    EXPECT_TRUE(zeroFrom(r, c.filled));
    // Reading never creates a file.
    EXPECT_EQ(dir.files(), filesBefore);
}

auto writes(std::size_t n)
{
    return [n](const fs::path& dir) { mekfixture::writeBytes(dir / "x.mek", pattern(n)); };
}
void nothing(const fs::path&) {}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReadDesignSize,
    ::testing::Values(
        SizeCase{"Empty", writes(0), "x.mek", true, 0, 0, ""},
        SizeCase{"HeaderOnly", writes(24), "x.mek", true, 24, 24, ""},
        SizeCase{"OneByteShortOfTheBuffer", writes(1000), "x.mek", true, 1000, 1000, ""},
        SizeCase{"ExactlyTheBuffer", writes(1001), "x.mek", true, 1001, 1001, ""},
        SizeCase{"OneByteTooLong", writes(1002), "x.mek", false, 1002, 0, "the file is longer than 1001 bytes"},
        SizeCase{"FarTooLong", writes(70000), "x.mek", false, 70000, 0, "the file is longer than 1001 bytes"},
        SizeCase{"Missing", nothing, "x.mek", false, -1, 0, std::strerror(ENOENT)},
        SizeCase{"EmptyName", nothing, "", false, -1, 0, std::strerror(ENOENT)},
        SizeCase{"AFolder",
                 [](const fs::path& dir) { fs::create_directory(dir / "d.mek"); }, "d.mek", false, -1, 0,
                 std::strerror(EISDIR)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadDesign, LeavesNothingOfALongerDesignReadBefore)
{
    testsupport::TempFolder dir;
    mekfixture::writeBytes(dir / "long.mek", std::vector<std::uint8_t>(900, 0xAB));
    mekfixture::writeBytes(dir / "short.mek", pattern(400));
    InFolder in(dir.path());
    Record r;
    ASSERT_TRUE(readDesign("long.mek", r).ok);
    ASSERT_TRUE(readDesign("short.mek", r).ok);
    EXPECT_EQ(r.meksize, 400);
    const auto want = pattern(400);
    EXPECT_TRUE(std::equal(want.begin(), want.end(), r.mekdata.begin()));
    EXPECT_TRUE(zeroFrom(r, 400));
}

TEST(ReadDesign, AFailedReadClearsAnEarlierDesign)
{
    testsupport::TempFolder dir;
    mekfixture::writeBytes(dir / "good.mek", pattern(500));
    InFolder in(dir.path());
    Record r;
    ASSERT_TRUE(readDesign("good.mek", r).ok);
    EXPECT_FALSE(readDesign("gone.mek", r).ok);
    EXPECT_EQ(r.meksize, -1);
    EXPECT_TRUE(zeroFrom(r, 0));
}

TEST(ReadDesign, LeavesTheFileAsItWas)
{
    testsupport::TempFolder dir;
    const auto bytes = pattern(600);
    mekfixture::writeBytes(dir / "a.mek", bytes);
    const auto before = fs::last_write_time(dir / "a.mek");
    {
        InFolder in(dir.path());
        Record r;
        ASSERT_TRUE(readDesign("a.mek", r).ok);
    }
    EXPECT_EQ(mekfixture::readBytes(dir / "a.mek"), bytes);
    EXPECT_EQ(fs::last_write_time(dir / "a.mek"), before);
    EXPECT_EQ(dir.files(), std::vector<std::string>{"a.mek"});
}
