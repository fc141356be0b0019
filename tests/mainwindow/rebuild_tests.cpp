// The bays as the rebuild fills them from fixture folders, and the mech-name
// reader on real files.
#include "garagefixture.h"

#include "mainwindow/namescan.h"

#include <QTest>
#include <sys/stat.h>

using testsupport::GarageTest;

namespace {

struct Bay {
    std::string heading;
    std::vector<std::string> files;
};

struct RebuildCase {
    const char* name;
    std::vector<std::string> files;   // written into the folder
    int opponents;
    std::vector<Bay> bays;            // expected used bays, in order
    int curbay;
};

const std::vector<std::string> kAllFifteen = {
    "whm00usr.mek", "drw00usr.mek", "frm00usr.mek", "grg00usr.mek", "hlb00usr.mek", "jnr00usr.mek", "ktf00usr.mek",
    "mdg00usr.mek", "mrd00usr.mek", "nva00usr.mek", "rfl00usr.mek", "smn00usr.mek", "stm00usr.mek", "tbr00usr.mek",
    "whk00usr.mek"};

std::vector<Bay> allFifteenBays()
{
    const char* headings[] = {"Dire Wolf", "Firemoth", "Gargoyle", "Hellbringer", "Jenner", "Kit Fox", "Mad Dog", "Marauder",
                              "Nova", "Rifleman", "Summoner", "Storm Crow", "Timber Wolf", "Warhawk", "Warhammer"};
    const char* codes[] = {"drw", "frm", "grg", "hlb", "jnr", "ktf", "mdg", "mrd", "nva", "rfl", "smn", "stm", "tbr", "whk", "whm"};
    std::vector<Bay> bays;
    for (int i = 0; i < 15; ++i) bays.push_back({headings[i], {std::string(codes[i]) + "00usr.mek"}});
    return bays;
}

const RebuildCase kRebuildCases[] = {
    {"EmptyFolder", {}, 0, {}, 0},
    {"NoMatchingFile", {"readme.txt", "drw00usr.mk", "drw000usr.mek"}, 0, {}, 0},
    {"OneChassisInNameOrder", {"mdg02usr.mek", "mdg00usr.mek", "mdg01usr.mek"}, 0,
     {{"Mad Dog", {"mdg00usr.mek", "mdg01usr.mek", "mdg02usr.mek"}}}, 0},
    {"TwoChassis", {"drw00usr.mek", "drw01usr.mek", "frm00usr.mek"}, 0,
     {{"Dire Wolf", {"drw00usr.mek", "drw01usr.mek"}}, {"Firemoth", {"frm00usr.mek"}}}, 1},
    {"AllFifteenInTableOrder", kAllFifteen, 0, allFifteenBays(), 14},
    {"SkippedCodesDoNotSplitABay", {"abc00usr.mek", "DRW00usr.mek", "drw00usr.mek", "drx00usr.mek", "drw01usr.mek", "Frm00usr.mek", "frm03usr.mek"}, 0,
     {{"Dire Wolf", {"drw00usr.mek", "drw01usr.mek"}}, {"Firemoth", {"frm03usr.mek"}}}, 1},
    {"LettersInTheNumbersPlace", {"grgxyusr.mek", "grg00usr.mek"}, 0, {{"Gargoyle", {"grg00usr.mek", "grgxyusr.mek"}}}, 0},
    {"OwnViewListsOnlyUsr", {"tbr00usr.mek", "tbr00plr.mek", "tbr01plr.mek"}, 0, {{"Timber Wolf", {"tbr00usr.mek"}}}, 0},
    {"OpponentsViewListsOnlyPlr", {"tbr00usr.mek", "tbr00plr.mek", "nva01plr.mek"}, 1,
     {{"Nova", {"nva01plr.mek"}}, {"Timber Wolf", {"tbr00plr.mek"}}}, 1},
    {"ParkedDesignIsListedByNeither", {"frm00usr.mek", "frm01usr.xxx"}, 0, {{"Firemoth", {"frm00usr.mek"}}}, 0},
};

class Rebuild : public GarageTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(Rebuild, FillsBaysInTableOrder)
{
    const RebuildCase& c = GetParam();
    // Parked names would be restored at the first load; write them only after it.
    for (const auto& f : c.files)
        if (!f.ends_with(".xxx")) design(f);
    garage::Garage& g = load();
    for (const auto& f : c.files)
        if (f.ends_with(".xxx")) design(f);
    g.opponents = static_cast<std::int16_t>(c.opponents);
    g.Form_Load();

    EXPECT_EQ(g.curbay, c.curbay);
    for (int i = 0; i < garage::kBays; ++i) {
        SCOPED_TRACE("bay " + std::to_string(i));
        if (i < static_cast<int>(c.bays.size())) {
            EXPECT_EQ(g.Label1[i].Caption().toStdString(), c.bays[i].heading);
            EXPECT_TRUE(g.Label1[i].Visible());
            EXPECT_EQ(rows(g.List1[i]), c.bays[i].files);
            ASSERT_EQ(g.list2[i].ListCount(), g.List1[i].ListCount());
            for (int p = 0; p < g.List1[i].ListCount(); ++p)  // the sample's mech name is its file name
                EXPECT_EQ(g.list2[i].List(p), g.List1[i].List(p));
            EXPECT_TRUE(g.list2[i].Visible());   // mech names shown at start
            EXPECT_FALSE(g.List1[i].Visible());
        } else {
            EXPECT_EQ(g.Label1[i].Caption(), QString());
            EXPECT_FALSE(g.Label1[i].Visible());
            EXPECT_EQ(g.List1[i].ListCount(), 0);
            EXPECT_EQ(g.list2[i].ListCount(), 0);
            EXPECT_FALSE(g.List1[i].Visible());
            EXPECT_FALSE(g.list2[i].Visible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, Rebuild, ::testing::ValuesIn(kRebuildCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageTest, FoldersAndUnreadableFilesStillGiveRows)
{
    design("mdg00usr.mek", "Mad Dog Prime");
    ASSERT_EQ(::mkdir((folder / "mdg01usr.mek").c_str(), 0755), 0);  // a folder, not a file
    design("mdg02usr.mek", "Mad Dog B");
    ASSERT_EQ(::chmod((folder / "mdg02usr.mek").c_str(), 0444), 0);  // read-only: name still read
    garage::Garage& g = load();
    EXPECT_EQ(rows(g.List1[0]), (std::vector<std::string>{"mdg00usr.mek", "mdg02usr.mek"}));
    EXPECT_EQ(rows(g.list2[0]), (std::vector<std::string>{"Mad Dog Prime", "Mad Dog B"}));
}

TEST_F(GarageTest, FileNameDisplayShowsTheOtherList)
{
    design("nva00usr.mek", "Nova Prime");
    garage::Garage& g = load();
    g.viewmode = 1;
    g.Form_Load();
    EXPECT_TRUE(g.List1[0].Visible());
    EXPECT_FALSE(g.list2[0].Visible());
    EXPECT_EQ(g.List1[0].List(0), "nva00usr.mek");
    EXPECT_EQ(g.list2[0].List(0), "Nova Prime");
}

TEST_F(GarageTest, ClickedRowNamesTheSameDesignInBothLists)
{
    design("drw00usr.mek", "Dire Wolf Prime");
    design("drw01usr.mek", "Dire Wolf A");
    design("drw02usr.mek", "Dire Wolf B");
    garage::Garage& g = load();
    QTest::mouseClick(g.list2[0].viewport(), Qt::LeftButton, {}, g.list2[0].rowRect(2).center());
    EXPECT_EQ(g.list2[0].ListIndex(), 2);
    EXPECT_EQ(g.List1[0].ListIndex(), 2);
    EXPECT_EQ(app::selectedfile, "drw02usr.mek");  // the file name, not the mech name
    EXPECT_EQ(g.list2[0].List(2), "Dire Wolf B");
}

TEST_F(GarageTest, RebuildRereadsEveryName)
{
    design("frm00usr.mek", "Old Name");
    garage::Garage& g = load();
    EXPECT_EQ(g.list2[0].List(0), "Old Name");
    design("frm00usr.mek", "New Name");
    g.Form_Load();
    EXPECT_EQ(g.list2[0].List(0), "New Name");
}

TEST_F(GarageTest, UnreadableFolderSaysSoAndLeavesBaysEmpty)
{
    design("frm00usr.mek");
    platform::setProgramFolder((folder / "gone").string());
    garage::Garage& g = load();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].prompt.contains("gone"));
    EXPECT_EQ(g.List1[0].ListCount(), 0);
    EXPECT_FALSE(g.Label1[0].Visible());
    EXPECT_TRUE(g.Loaded());
}

// ---------------------------------------------------------------------------
// The mech-name reader

struct ScanCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

std::string z(int n) { return std::string(static_cast<std::size_t>(n), '\0'); }

const ScanCase kScanCases[] = {
    {"NameThenZeros", "\x05\x01" "Dire Wolf A" + z(6), "Dire Wolf A"},
    {"LastBytePrintable", "\x01\x02" "Ends here", "Ends here"},
    {"AllBelow32", "\x01\x02\x1f\t" + z(3), ""},
    {"Empty", "", ""},
    {"HighByteLast", "Visible\x7f" + z(2), ""},
    {"Byte200Last", std::string("Visible") + "\xc8", ""},
    {"Exactly24", "\x01" "ABCDEFGHIJKLMNOPQRSTUVWX" + z(4), "ABCDEFGHIJKLMNOPQRSTUVWX"},
    {"ThirtyKeepsLast24", "\x01" "123456ABCDEFGHIJKLMNOPQRSTUVWX" + z(4), "ABCDEFGHIJKLMNOPQRSTUVWX"},
    {"ThirtyThenHighByteBefore", "\xff" "123456ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
    {"PrecededByHighByte", "junk\xffName" + z(1), "Name"},
    {"PrecededByLowByte", "junk\x03Name" + z(1), "Name"},
    {"WholeFilePrintable", "Short Name", "Short Name"},
    {"TabEndsTheRun", "Mad\tDog" + z(2), "Dog"},
    {"LineFeedEndsTheRun", "Mad\nDog\r" + z(2), "Dog"},
};

class NameScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(NameScan, FindsTheTrailingName)
{
    const ScanCase& c = GetParam();
    EXPECT_EQ(garage::scanMechName(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), static_cast<std::int32_t>(c.bytes.size())),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bytes, NameScan, ::testing::ValuesIn(kScanCases), [](const auto& info) { return std::string(info.param.name); });

TEST(NameScanFailedRead, NoByteIsExamined)
{
    const std::uint8_t bytes[] = {'A'};
    EXPECT_EQ(garage::scanMechName(bytes, -1), "");
    EXPECT_EQ(garage::scanMechName(bytes, 0), "");
}

TEST_F(GarageTest, GetnameReadsTheFilesOwnBytesOnly)
{
    garage::Garage& g = load();
    auto bytes = [](std::string s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    mekfixture::writeBytes(folder / "long.mek", bytes(std::string(600, 'x') + "\x01Long Name Here" + z(20)));
    mekfixture::writeBytes(folder / "short.mek", bytes("\x01Tiny"));
    mekfixture::writeBytes(folder / "huge.mek", bytes(std::string(5000, '\x01') + "\x02" "Far At The End" + z(3)));

    const auto name = [&](const char* f) {
        g.mekfile = f;
        g.Getname();
        return g.mechname.toStdString();
    };
    EXPECT_EQ(name("long.mek"), "Long Name Here");
    EXPECT_EQ(name("short.mek"), "Tiny");           // nothing of the longer file shows
    EXPECT_EQ(name("huge.mek"), "Far At The End");  // the name of a file past 1,000 bytes
    EXPECT_EQ(name("missing.mek"), "");
}

}  // namespace
