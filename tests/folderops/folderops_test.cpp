// Optimize, Move, Add, Delete and the recovery of parked designs on fixture
// folders: which renames happen in which order, where every design ends (by its
// bytes), and what each operation does when the folder fights back (a taken
// name, an immutable file, a file gone behind the program's back, a fault
// injected through the rename hook).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "folderfixture.h"

using foldertest::DesignFolder;
using foldertest::HookGuard;
using foldertest::describe;
using foldertest::words;
using foldertest::writeAll;
using garage::BayRows;
using garage::FolderResult;

namespace {

// Records every rename and delete the hook sees, and can fail chosen calls.
struct Recorder {
    std::vector<garage::Rename> calls;
    std::map<long, int> faults;   // call index -> errno to inject
    int operator()(long index, const std::string& from, const std::string& to)
    {
        calls.push_back({from, to});
        const auto it = faults.find(index);
        return it == faults.end() ? 0 : it->second;
    }
};

}  // namespace

// ---- Names ---------------------------------------------------------------------

TEST(FolderNames, FailureTexts)
{
    EXPECT_EQ(garage::renameFailureText("a.mek", "b.mek", "File exists"), "Could not rename a.mek to b.mek: File exists");
    EXPECT_EQ(garage::deleteFailureText("a.mek", "Operation not permitted"), "Could not delete a.mek: Operation not permitted");
}

// ---- Move: the worked examples ------------------------------------------------------

// One chassis (frm), designs named by letters. Renames as "X park" (to the
// temporary name), "X >NN" (from it) and "X NN>MM"; renames of a file to its
// own name are not made.
struct MoveCase {
    const char* name;
    const char* before;    // "NNX ..."
    const char* moved;
    const char* clicked;
    const char* renames;   // Move start, Move finish, then the Optimize after the rebuild
    const char* after;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

const MoveCase kMoveCases[] = {
    {"BBeforeD", "00A 01B 02C 03D 04E", "B", "D",
     "B park; E 04>05; D 03>04; B >03; C 02>01; B 03>02; D 04>03; E 05>04", "00A 01C 02B 03D 04E"},
    {"DBeforeB", "00A 01B 02C 03D 04E", "D", "B",
     "D park; E 04>05; C 02>03; B 01>02; D >01; E 05>04", "00A 01D 02B 03C 04E"},
    {"CClickedItself", "00A 01B 02C 03D 04E", "C", "C",
     "C park; E 04>05; D 03>04; C >02; D 04>03; E 05>04", "00A 01B 02C 03D 04E"},
    {"AfterADeletion", "00A 02B 03C", "A", "C",
     "A park; C 03>04; A >03; B 02>00; A 03>01; C 04>02", "00B 01A 02C"},
    {"CBeforeBWithGaps", "00A 02B 05C", "C", "B",
     "C park; B 02>03; C >02; C 02>01; B 03>02", "00A 01C 02B"},
    {"OneDesignClickedItself", "00A", "A", "A", "A park; A >00", "00A"},
    {"ClickedRightAfterMoved", "00A 01B 02C", "A", "B",
     "A park; C 02>03; B 01>02; A >01; A 01>00; B 02>01; C 03>02", "00A 01B 02C"},
    {"LastClickedGivesSecondToLast", "00A 01B 02C", "A", "C",
     "A park; C 02>03; A >02; B 01>00; A 02>01; C 03>02", "00B 01A 02C"},
};

class MoveExamples : public ::testing::TestWithParam<MoveCase> {};

namespace {

std::string frmName(const std::string& number) { return "frm" + number + "usr.mek"; }

// "NNX NNY" -> "frmNNusr.mek:X frmNNusr.mek:Y"
std::string frmFiles(const std::string& layout)
{
    std::string out;
    for (const std::string& w : words(layout)) out += frmName(w.substr(0, 2)) + ":" + w.substr(2) + " ";
    return out;
}

std::string findNumberOf(const std::string& layout, const std::string& label)
{
    for (const std::string& w : words(layout))
        if (w.substr(2) == label) return w.substr(0, 2);
    return "??";
}

}  // namespace

TEST_P(MoveExamples, RenamesInOrderAndEveryDesignInItsPlace)
{
    const MoveCase& c = GetParam();
    DesignFolder folder;
    writeAll(folder, frmFiles(c.before));

    // The hook reads which design each rename carries, before it happens.
    std::vector<std::string> seen;
    HookGuard hook([&](long, const std::string& from, const std::string& to) {
        const std::string label = folder.labelOf(from);
        if (to.size() > 8 && to.substr(8) == ".xxx")
            seen.push_back(label + " park");
        else if (from.substr(8) == ".xxx")
            seen.push_back(label + " >" + to.substr(3, 2));
        else
            seen.push_back(label + " " + from.substr(3, 2) + ">" + to.substr(3, 2));
        return 0;
    });

    const BayRows rows = folder.ownBay("frm");   // as listed before Move start
    const std::string selected = frmName(findNumberOf(c.before, c.moved));
    const FolderResult start = garage::startMove(selected);
    ASSERT_TRUE(start.ok) << start.message;
    EXPECT_EQ(start.name, mekscheme::parkedName(selected));

    const int selpos = static_cast<int>(
        std::find(rows.begin(), rows.end(), frmName(findNumberOf(c.before, c.clicked))) - rows.begin());
    const FolderResult finish =
        garage::finishMove(rows, selpos, mekscheme::moveBase(selected) + "usr.mek", start.name);
    ASSERT_TRUE(finish.ok) << finish.message;

    const FolderResult opt = garage::optimize(folder.ownBays());
    ASSERT_TRUE(opt.ok) << opt.message;

    std::string joined;
    for (const std::string& s : seen) joined += (joined.empty() ? "" : "; ") + s;
    EXPECT_EQ(joined, c.renames);
    std::string want;
    for (const std::string& w : words(c.after))
        want += (want.empty() ? "" : " ") + frmName(w.substr(0, 2)) + ":" + w.substr(2);
    EXPECT_EQ(describe(folder), want);
    EXPECT_EQ(folder.allListed(), "");
}

INSTANTIATE_TEST_SUITE_P(FolderOps, MoveExamples, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Optimize --------------------------------------------------------------------

struct OptimizeCase {
    const char* name;
    const char* before;   // "name:label ..."
    const char* after;    // the whole folder afterwards, in name order
    int renames;          // how many renames Optimize makes
};
void PrintTo(const OptimizeCase& c, std::ostream* os) { *os << c.name; }

const OptimizeCase kOptimizeCases[] = {
    {"Gaps", "frm00usr.mek:A frm02usr.mek:B frm03usr.mek:C frm05usr.mek:D",
     "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm03usr.mek:D", 3},
    {"AlreadyInOrder", "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C",
     "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C", 0},
    {"SeveralChassisEachFrom00", "drw03usr.mek:A drw07usr.mek:B frm05usr.mek:C whm10usr.mek:D whm11usr.mek:E",
     "drw00usr.mek:A drw01usr.mek:B frm00usr.mek:C whm00usr.mek:D whm01usr.mek:E", 5},
    {"NoOwnDesigns", "frm03plr.mek:P drw05plr.mek:Q", "drw05plr.mek:Q frm03plr.mek:P", 0},
    {"OpponentsUntouched", "frm02usr.mek:A frm00plr.mek:P frm05plr.mek:Q",
     "frm00plr.mek:P frm00usr.mek:A frm05plr.mek:Q", 1},
    {"ParkedDesignUntouched", "frm01usr.xxx:P frm03usr.mek:A", "frm00usr.mek:A frm01usr.xxx:P", 1},
    {"NonDigitNumberAtTheEnd", "grg03usr.mek:A grgxyusr.mek:B", "grg00usr.mek:A grg01usr.mek:B", 2},
    // An odd name sorts before "00": its new name is still borne by the next
    // row, which moves on first.
    {"NameSortingBefore00", "grg!!usr.mek:A grg00usr.mek:B grg01usr.mek:C",
     "grg00usr.mek:A grg01usr.mek:B grg02usr.mek:C", 3},
    {"NameSortingBefore00WithGap", "grg-1usr.mek:A grg00usr.mek:B grg05usr.mek:C",
     "grg00usr.mek:A grg01usr.mek:B grg02usr.mek:C", 3},
};

class OptimizeCases : public ::testing::TestWithParam<OptimizeCase> {};

TEST_P(OptimizeCases, EveryChassisNumberedFrom00InItsOrder)
{
    const OptimizeCase& c = GetParam();
    DesignFolder folder;
    writeAll(folder, c.before);
    Recorder rec;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::optimize(folder.ownBays());
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(describe(folder), c.after);
    EXPECT_EQ(static_cast<int>(rec.calls.size()), c.renames);
    EXPECT_EQ(r.done.size(), rec.calls.size());
    EXPECT_EQ(folder.intact(), "");
}

INSTANTIATE_TEST_SUITE_P(FolderOps, OptimizeCases, ::testing::ValuesIn(kOptimizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// More rows than numbers: the rows past the hundredth keep their names, and a
// row whose new name such a row bears keeps its own too.
TEST(OptimizeLimit, RowsPastTheHundredthKeepTheirNames)
{
    DesignFolder folder;
    // 80 numbered designs and 26 with letters: rows 80..99 get 80..99, the rest stay.
    for (int n = 0; n < 80; ++n) folder.write(mekscheme::ownDesignName("nva", n), "N" + std::to_string(n));
    for (char ch = 'a'; ch <= 'z'; ++ch) folder.write(std::string("nva") + ch + ch + "usr.mek", std::string("L") + ch);
    const FolderResult r = garage::optimize(folder.ownBays());
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.done.size(), 20u);
    EXPECT_EQ(folder.labelOf("nva80usr.mek"), "La");
    EXPECT_EQ(folder.labelOf("nva99usr.mek"), "Lt");
    EXPECT_EQ(folder.labelOf("nvauuusr.mek"), "Lu");
    EXPECT_EQ(folder.labelOf("nvazzusr.mek"), "Lz");
    EXPECT_EQ(folder.intact(), "");
    for (const auto& [name, label] : folder.contents()) EXPECT_EQ(name.size(), 12u) << name;
}

TEST(OptimizeLimit, AKeptRowHoldingATargetKeepsTheRowsBeforeIt)
{
    DesignFolder folder;
    // 00..19, 1x, 20..99, xy: 102 rows; row 100 ("99") keeps its name, so the
    // rows that would shift onto it keep theirs too: nothing moves, nothing fails.
    for (int n = 0; n < 100; ++n) folder.write(mekscheme::ownDesignName("mdg", n), "M" + std::to_string(n));
    folder.write("mdg1xusr.mek", "X");
    folder.write("mdgxyusr.mek", "Y");
    Recorder rec;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::optimize(folder.ownBays());
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(folder.labelOf("mdg1xusr.mek"), "X");
    EXPECT_EQ(folder.intact(), "");
}

// ---- Add -------------------------------------------------------------------------

struct AddCase {
    const char* name;
    const char* before;
    const char* selected;
    const char* added;   // the name Add gives
    const char* after;   // the whole folder after the Optimize that follows
};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

const AddCase kAddCases[] = {
    {"ChassisWithoutOwnDesigns", "frm04plr.mek:P drw00usr.mek:A", "frm04plr.mek", "frm90usr.mek",
     "drw00usr.mek:A frm00usr.mek:P"},
    {"AfterTheOwnDesigns", "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm04plr.mek:P", "frm04plr.mek",
     "frm90usr.mek", "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm03usr.mek:P"},
    {"NinetyTaken", "frm00usr.mek:A frm90usr.mek:B frm04plr.mek:P", "frm04plr.mek", "frm91usr.mek",
     "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:P"},
    {"NinetyAndNinetyOneTaken", "frm90usr.mek:A frm91usr.mek:B frm95usr.mek:C frm04plr.mek:P", "frm04plr.mek",
     "frm92usr.mek", "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:P frm03usr.mek:C"},
};

class AddCases : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddCases, TheOpponentsDesignBecomesAnOwnDesign)
{
    const AddCase& c = GetParam();
    DesignFolder folder;
    writeAll(folder, c.before);
    const FolderResult r = garage::addDesign(c.selected);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.name, c.added);
    EXPECT_EQ(folder.labelOf(c.added), "P");
    EXPECT_EQ(folder.labelOf(c.selected), "");   // no copy left behind
    ASSERT_TRUE(garage::optimize(folder.ownBays()).ok);
    EXPECT_EQ(describe(folder), c.after);
}

INSTANTIATE_TEST_SUITE_P(FolderOps, AddCases, ::testing::ValuesIn(kAddCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AddLimit, AllNumbers90To99TakenChangesNothing)
{
    DesignFolder folder;
    for (int n = 90; n <= 99; ++n) folder.write(mekscheme::ownDesignName("frm", n), "F" + std::to_string(n));
    folder.write("frm04plr.mek", "P");
    const std::string before = describe(folder);
    const FolderResult r = garage::addDesign("frm04plr.mek");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.file, "frm04plr.mek");
    EXPECT_EQ(r.message, "Could not add frm04plr.mek: numbers 90 to 99 of frm are all taken");
    EXPECT_EQ(describe(folder), before);
}

TEST(EmptySelection, AddMoveAndDeleteDoNothing)
{
    DesignFolder folder;
    folder.write("frm00usr.mek", "A");
    Recorder rec;
    HookGuard hook(std::ref(rec));
    EXPECT_TRUE(garage::addDesign("").ok);
    EXPECT_TRUE(garage::startMove("").ok);
    EXPECT_TRUE(garage::deleteDesign("").ok);
    EXPECT_TRUE(rec.calls.empty());
}

// ---- Delete ----------------------------------------------------------------------

TEST(Delete, DeletesOneFileAndLeavesTheGap)
{
    DesignFolder folder;
    writeAll(folder, "frm01usr.mek:A frm02usr.mek:B frm03usr.mek:C frm02plr.mek:P");
    const FolderResult r = garage::deleteDesign("frm02usr.mek");
    ASSERT_TRUE(r.ok) << r.message;
    folder.forget("B");
    EXPECT_EQ(describe(folder), "frm01usr.mek:A frm02plr.mek:P frm03usr.mek:C");
    ASSERT_TRUE(garage::deleteDesign("frm02plr.mek").ok);
    folder.forget("P");
    EXPECT_EQ(folder.intact(), "");
}

TEST(Delete, AFileGoneIsAFailureNamingIt)
{
    DesignFolder folder;
    const FolderResult r = garage::deleteDesign("frm02usr.mek");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_EQ(r.message, "Could not delete frm02usr.mek: No such file or directory");
}

// ---- Start-up recovery --------------------------------------------------------------

struct RecoverCase {
    const char* name;
    const char* before;
    const char* after;
    const char* notice;   // "" when every design got its own name back
};
void PrintTo(const RecoverCase& c, std::ostream* os) { *os << c.name; }

const RecoverCase kRecoverCases[] = {
    {"OwnNameFree", "frm03usr.xxx:A frm00usr.mek:B", "frm00usr.mek:B frm03usr.mek:A", ""},
    {"OwnNameTakenFirstFreeNumber", "frm03usr.xxx:A frm03usr.mek:B frm00usr.mek:C frm02usr.mek:D",
     "frm00usr.mek:C frm01usr.mek:A frm02usr.mek:D frm03usr.mek:B",
     "The design parked as frm03usr.xxx could not get its name frm03usr.mek back, which another file bears: "
     "it is now frm01usr.mek"},
    {"SeveralChassis", "drw07usr.xxx:A whm00usr.xxx:B whm00usr.mek:C",
     "drw07usr.mek:A whm00usr.mek:C whm01usr.mek:B",
     "The design parked as whm00usr.xxx could not get its name whm00usr.mek back, which another file bears: "
     "it is now whm01usr.mek"},
    {"OddStem", "grgxyusr.xxx:A", "grgxyusr.mek:A", ""},
    // No Move parks a name without a chassis code: such files are not ours.
    {"NamesWithoutAChassisCodeStay", "notesusr.xxx:N FRM01usr.xxx:U abc01usr.xxx:X frm01usr.xxx:A",
     "FRM01usr.xxx:U abc01usr.xxx:X frm01usr.mek:A notesusr.xxx:N", ""},
};

// The listings the recovery hands the first rebuild are the folder's as it is
// after the recovery.
void expectListingHolds(const std::optional<garage::FolderListing>& listing)
{
    if (!listing) return;
    EXPECT_EQ(listing->own, platform::listFiles(std::string(mekscheme::kOwnPattern)));
    EXPECT_EQ(listing->opponents, platform::listFiles(std::string(mekscheme::kOpponentsPattern)));
}

class RecoverCases : public ::testing::TestWithParam<RecoverCase> {};

TEST_P(RecoverCases, EveryParkedDesignGetsADesignName)
{
    const RecoverCase& c = GetParam();
    DesignFolder folder;
    writeAll(folder, c.before);
    folder.write("zzz00plr.mek", "O");  // in the second listing (and in no bay)
    std::optional<garage::FolderListing> listing;
    const FolderResult r = garage::recoverAtStart(&listing);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(describe(folder), std::string(c.after) + " zzz00plr.mek:O");
    EXPECT_EQ(r.notice, c.notice);
    EXPECT_EQ(folder.intact(), "");
    ASSERT_TRUE(listing) << "restoring names removes none: the last listing holds";
    expectListingHolds(listing);
}

INSTANTIATE_TEST_SUITE_P(FolderOps, RecoverCases, ::testing::ValuesIn(kRecoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Recover, EveryNumberTakenLeavesItParkedAndSaysSo)
{
    DesignFolder folder;
    for (int n = 0; n <= 99; ++n) folder.write(mekscheme::ownDesignName("frm", n), "F" + std::to_string(n));
    folder.write("frm03usr.xxx", "P");
    const FolderResult r = garage::recoverAtStart();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not give frm03usr.xxx a design name: numbers 00 to 99 of frm are all taken");
    EXPECT_EQ(folder.labelOf("frm03usr.xxx"), "P");
    EXPECT_EQ(folder.intact(), "");
}

// A rename on a file system without RENAME_NOREPLACE links the new name and
// then unlinks the old one; cut off between the two, it leaves one file under
// two names. Each case makes such links by hand: "new=old" links new to old.
struct DoubleNameCase {
    const char* name;
    const char* before;
    const char* links;
    const char* after;
    bool listingHolds;  // no name was removed after the recovery's last listing
};
void PrintTo(const DoubleNameCase& c, std::ostream* os) { *os << c.name; }

const DoubleNameCase kDoubleNameCases[] = {
    // Optimize or a Move's shift cut off: the first name in listing order stays.
    {"OwnDesignTwiceKeepsTheFirstName", "frm00usr.mek:A frm04usr.mek:E", "frm05usr.mek=frm04usr.mek",
     "frm00usr.mek:A frm04usr.mek:E", false},
    {"OpponentsDesignTwice", "tbr00plr.mek:A tbr03plr.mek:B", "tbr01plr.mek=tbr03plr.mek",
     "tbr00plr.mek:A tbr01plr.mek:B", false},
    // A Move start or a restore cut off: the parked name goes, no other number taken.
    {"ParkedAndItsOwnName", "frm00usr.mek:A frm01usr.mek:B", "frm01usr.xxx=frm01usr.mek",
     "frm00usr.mek:A frm01usr.mek:B", true},
    // The parked design's place in the finish cut off: back at its own name, once.
    {"ParkedAndItsNewPlace", "frm00usr.mek:A frm01usr.xxx:B frm02usr.mek:C frm04usr.mek:D",
     "frm03usr.mek=frm01usr.xxx", "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm04usr.mek:D", false},
};

class DoubleNames : public ::testing::TestWithParam<DoubleNameCase> {};

TEST_P(DoubleNames, EachDesignIsLeftUnderOneName)
{
    const DoubleNameCase& c = GetParam();
    DesignFolder folder;
    writeAll(folder, c.before);
    for (const std::string& link : words(c.links)) {
        const auto eq = link.find('=');
        ASSERT_EQ(::link(link.substr(eq + 1).c_str(), link.substr(0, eq).c_str()), 0) << link;
    }
    std::optional<garage::FolderListing> listing;
    const FolderResult r = garage::recoverAtStart(&listing);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.notice, "");
    EXPECT_EQ(describe(folder), c.after);
    EXPECT_EQ(folder.allListed(), "");
    EXPECT_EQ(listing.has_value(), c.listingHolds);
    expectListingHolds(listing);
}

INSTANTIATE_TEST_SUITE_P(FolderOps, DoubleNames, ::testing::ValuesIn(kDoubleNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DoubleNames, OnlyNamesOfOneChassisInOneListingCount)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A tbr00plr.mek:B notesusr.xxx:N");
    ASSERT_EQ(::link("frm00usr.mek", "grg00usr.mek"), 0);   // another chassis
    ASSERT_EQ(::link("tbr00plr.mek", "tbr90usr.mek"), 0);   // the other listing
    ASSERT_EQ(::link("frm00usr.mek", "abc00usr.mek"), 0);   // in no bay
    const std::string before = describe(folder);
    const FolderResult r = garage::recoverAtStart();
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(describe(folder), before);
}

TEST(DoubleNames, ARemovalThatFailsIsReportedAndTheRestGoOn)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A grg00usr.mek:G");
    ASSERT_EQ(::link("frm00usr.mek", "frm01usr.mek"), 0);
    ASSERT_EQ(::link("grg00usr.mek", "grg01usr.mek"), 0);
    HookGuard hook([](long, const std::string& from, const std::string&) { return from == "frm01usr.mek" ? EIO : 0; });
    std::optional<garage::FolderListing> listing;
    const FolderResult r = garage::recoverAtStart(&listing);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not delete frm01usr.mek: Input/output error");
    EXPECT_EQ(describe(folder), "frm00usr.mek:A frm01usr.mek:A grg00usr.mek:G");
    EXPECT_FALSE(listing) << "grg01usr.mek was removed after the listing";
}

TEST(DoubleNames, ARemovalThatFailsLeavesTheListingAsItWas)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A");
    ASSERT_EQ(::link("frm00usr.mek", "frm01usr.mek"), 0);
    HookGuard hook([](long, const std::string& from, const std::string&) { return from == "frm01usr.mek" ? EIO : 0; });
    std::optional<garage::FolderListing> listing;
    EXPECT_FALSE(garage::recoverAtStart(&listing).ok);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->own, (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek"}));
    expectListingHolds(listing);
}

// ---- Move: refusals and cancels -------------------------------------------------------

TEST(MoveStart, TakenTemporaryNameRenamesNothing)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A frm01usr.mek:B frm01usr.xxx:Old");
    const std::string before = describe(folder);
    const FolderResult r = garage::startMove("frm01usr.mek");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, EEXIST);
    EXPECT_EQ(r.message, "Could not rename frm01usr.mek to frm01usr.xxx: File exists");
    EXPECT_TRUE(r.done.empty());
    EXPECT_EQ(describe(folder), before);
}

TEST(MoveFinish, NoTargetRowCancelsAndGivesTheOwnNameBack)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C");
    const std::string before = describe(folder);
    const BayRows rows = folder.ownBay("frm");
    for (int selpos : {-1, 3}) {
        ASSERT_TRUE(garage::startMove("frm01usr.mek").ok);
        const FolderResult r = garage::finishMove(rows, selpos, "frm01usr.mek", "frm01usr.xxx");
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.name, "frm01usr.mek");
        EXPECT_EQ(describe(folder), before) << "selpos " << selpos;
    }
}

TEST(MoveFinish, CancelWithTheOwnNameTakenGivesTheFirstFreeNumber)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C");
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm01usr.mek").ok);
    folder.writeIntruder("frm01usr.mek", "Intruder");
    const FolderResult r = garage::finishMove(rows, -1, "frm01usr.mek", "frm01usr.xxx");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.name, "frm03usr.mek");
    EXPECT_EQ(r.notice, garage::otherNumberText("frm01usr.xxx", "frm01usr.mek", "frm03usr.mek"));
    EXPECT_EQ(folder.labelOf("frm03usr.mek"), "B");
    EXPECT_EQ(folder.labelOf("frm01usr.mek"), "Intruder");
    EXPECT_EQ(folder.allListed(), "");
}

TEST(MoveFinish, AFailedFinishWhoseDesignTakesAnotherNumberSaysBoth)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C");
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm01usr.mek").ok);
    folder.writeIntruder("frm01usr.mek", "Intruder");
    Recorder rec;
    rec.faults[1] = EIO;   // C 02>03
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::finishMove(rows, 2, "frm01usr.mek", "frm01usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm02usr.mek to frm03usr.mek: Input/output error");
    EXPECT_EQ(r.notice, garage::otherNumberText("frm01usr.xxx", "frm01usr.mek", "frm03usr.mek"));
    EXPECT_EQ(folder.labelOf("frm03usr.mek"), "B");
    EXPECT_EQ(folder.allListed(), "");
}

TEST(MoveFinish, AShiftPast99IsRefusedBeforeAnythingIsRenamed)
{
    DesignFolder folder;
    for (int n = 0; n <= 99; ++n) folder.write(mekscheme::ownDesignName("stm", n), "S" + std::to_string(n));
    const std::string before = describe(folder);
    const BayRows rows = folder.ownBay("stm");
    ASSERT_TRUE(garage::startMove("stm10usr.mek").ok);
    Recorder rec;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::finishMove(rows, 50, "stm10usr.mek", "stm10usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.message, "Could not move stm10usr.mek: a design of stm would get a number above 99");
    ASSERT_EQ(rec.calls.size(), 1u);   // only the parked design's way back
    EXPECT_EQ(rec.calls[0], (garage::Rename{"stm10usr.xxx", "stm10usr.mek"}));
    EXPECT_EQ(describe(folder), before);
}

TEST(MoveFinish, MovingTheDesignNumbered99ItselfIsAllowed)
{
    DesignFolder folder;
    for (int n = 0; n <= 99; ++n) folder.write(mekscheme::ownDesignName("stm", n), "S" + std::to_string(n));
    const BayRows rows = folder.ownBay("stm");
    ASSERT_TRUE(garage::startMove("stm99usr.mek").ok);
    const FolderResult r = garage::finishMove(rows, 50, "stm99usr.mek", "stm99usr.xxx");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(garage::optimize(folder.ownBays()).ok);
    EXPECT_EQ(folder.labelOf("stm49usr.mek"), "S49");
    EXPECT_EQ(folder.labelOf("stm50usr.mek"), "S99");
    EXPECT_EQ(folder.labelOf("stm51usr.mek"), "S50");
    EXPECT_EQ(folder.labelOf("stm99usr.mek"), "S98");
    EXPECT_EQ(folder.allListed(), "");
}

// ---- Faults injected through the hook -------------------------------------------------

// The finish of "B before D" makes three renames (E 04>05, D 03>04, B >03);
// a fault at any of them leaves the folder as it was before the Move.
class MoveFinishFault : public ::testing::TestWithParam<long> {};

TEST_P(MoveFinishFault, UndoesAndGivesTheParkedDesignItsNameBack)
{
    DesignFolder folder;
    writeAll(folder, frmFiles("00A 01B 02C 03D 04E"));
    const std::string before = describe(folder);
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm01usr.mek").ok);
    Recorder rec;
    rec.faults[GetParam()] = EIO;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::finishMove(rows, 3, "frm01usr.mek", "frm01usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, EIO);
    EXPECT_EQ(r.message, garage::renameFailureText(rec.calls[GetParam() - 1].from, rec.calls[GetParam() - 1].to,
                                                   "Input/output error"));
    EXPECT_EQ(describe(folder), before);
}

INSTANTIATE_TEST_SUITE_P(FolderOps, MoveFinishFault, ::testing::Values(1L, 2L, 3L),
                         [](const auto& info) { return "AtRename" + std::to_string(info.param); });

TEST(MoveFinishFaults, AFailedUndoLosesNothingAndIsReported)
{
    DesignFolder folder;
    writeAll(folder, frmFiles("00A 01B 02C 03D 04E"));
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm01usr.mek").ok);
    Recorder rec;
    rec.faults[2] = EIO;      // D 03>04 fails
    rec.faults[3] = EACCES;   // and so does undoing E 04>05
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::finishMove(rows, 3, "frm01usr.mek", "frm01usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              "Could not rename frm03usr.mek to frm04usr.mek: Input/output error; "
              "Could not rename frm05usr.mek to frm04usr.mek: Permission denied");
    EXPECT_EQ(describe(folder), "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm03usr.mek:D frm05usr.mek:E");
}

TEST(MoveFinishFaults, TheParkedDesignsWayBackFailingKeepsItParkedAndSaysSo)
{
    DesignFolder folder;
    writeAll(folder, frmFiles("00A 01B 02C"));
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm01usr.mek").ok);
    Recorder rec;
    rec.faults[1] = EIO;   // C 02>03
    rec.faults[2] = EIO;   // B back to 01
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::finishMove(rows, 2, "frm01usr.mek", "frm01usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              "Could not rename frm02usr.mek to frm03usr.mek: Input/output error; "
              "Could not rename frm01usr.xxx to frm01usr.mek: Input/output error");
    EXPECT_EQ(folder.labelOf("frm01usr.xxx"), "B");
    EXPECT_EQ(folder.intact(), "");
    // What the next start does.
    platform::setRenameHook({});
    EXPECT_TRUE(garage::recoverAtStart().ok);
    EXPECT_EQ(describe(folder), "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C");
}

TEST(OptimizeFaults, StopsAtTheFirstFailureAndKeepsTheOrder)
{
    DesignFolder folder;
    writeAll(folder, "frm02usr.mek:A frm04usr.mek:B frm06usr.mek:C frm08usr.mek:D");
    Recorder rec;
    rec.faults[3] = EROFS;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::optimize(folder.ownBays());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm06usr.mek to frm02usr.mek: Read-only file system");
    EXPECT_EQ(r.done.size(), 2u);
    EXPECT_EQ(rec.calls.size(), 3u);
    EXPECT_EQ(describe(folder), "frm00usr.mek:A frm01usr.mek:B frm06usr.mek:C frm08usr.mek:D");
}

TEST(AddFaults, AFailureOtherThanATakenNameTriesNoOtherNumber)
{
    DesignFolder folder;
    folder.write("frm04plr.mek", "P");
    Recorder rec;
    rec.faults[1] = EPERM;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::addDesign("frm04plr.mek");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm04plr.mek to frm90usr.mek: Operation not permitted");
    EXPECT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(folder.labelOf("frm04plr.mek"), "P");
}

TEST(DeleteFaults, AnInjectedFaultIsAFailure)
{
    DesignFolder folder;
    folder.write("frm04plr.mek", "P");
    Recorder rec;
    rec.faults[1] = EBUSY;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::deleteDesign("frm04plr.mek");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not delete frm04plr.mek: Device or resource busy");
    EXPECT_EQ(rec.calls[0], (garage::Rename{"frm04plr.mek", ""}));
    EXPECT_EQ(folder.labelOf("frm04plr.mek"), "P");
}

// ---- Real faults: a name taken behind the program's back --------------------------------

TEST(Intruder, OptimizeMeetsATakenNameAndReplacesNothing)
{
    DesignFolder folder;
    writeAll(folder, "frm00usr.mek:A frm02usr.mek:B frm03usr.mek:C");
    const auto bays = folder.ownBays();
    folder.writeIntruder("frm01usr.mek", "Intruder");   // appears after the listing
    const FolderResult r = garage::optimize(bays);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, EEXIST);
    EXPECT_EQ(r.message, "Could not rename frm02usr.mek to frm01usr.mek: File exists");
    EXPECT_EQ(describe(folder), "frm00usr.mek:A frm01usr.mek:Intruder frm02usr.mek:B frm03usr.mek:C");
}

TEST(Intruder, MoveFinishMeetsATakenNameAndGivesTheParkedDesignBack)
{
    DesignFolder folder;
    writeAll(folder, frmFiles("00A 01B 02C 03D"));
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm00usr.mek").ok);
    folder.writeIntruder("frm04usr.mek", "Intruder");   // D's new name
    const FolderResult r = garage::finishMove(rows, 2, "frm00usr.mek", "frm00usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm03usr.mek to frm04usr.mek: File exists");
    EXPECT_EQ(describe(folder),
              "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm03usr.mek:D frm04usr.mek:Intruder");
    EXPECT_EQ(folder.allListed(), "");
}

TEST(Intruder, MoveFinishMeetsATakenNameMidwayAndUndoesInReverse)
{
    DesignFolder folder;
    writeAll(folder, frmFiles("00A 01B 02C 04D"));
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm00usr.mek").ok);
    folder.writeIntruder("frm03usr.mek", "Intruder");   // C 02>03 fails after D 04>05
    Recorder rec;
    HookGuard hook(std::ref(rec));
    const FolderResult r = garage::finishMove(rows, 1, "frm00usr.mek", "frm00usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm02usr.mek to frm03usr.mek: File exists");
    const std::vector<garage::Rename> want = {
        {"frm04usr.mek", "frm05usr.mek"},
        {"frm02usr.mek", "frm03usr.mek"},
        {"frm05usr.mek", "frm04usr.mek"},
        {"frm00usr.xxx", "frm00usr.mek"},
    };
    EXPECT_EQ(rec.calls, want);
    EXPECT_EQ(describe(folder),
              "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm03usr.mek:Intruder frm04usr.mek:D");
}

// ---- Real faults: a file gone behind the program's back ----------------------------------

TEST(FileGone, OptimizeReportsTheMissingFile)
{
    DesignFolder folder;
    writeAll(folder, "frm01usr.mek:A frm03usr.mek:B frm05usr.mek:C");
    const auto bays = folder.ownBays();
    ASSERT_EQ(::unlink("frm03usr.mek"), 0);
    folder.forget("B");
    const FolderResult r = garage::optimize(bays);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_EQ(r.message, "Could not rename frm03usr.mek to frm01usr.mek: No such file or directory");
    EXPECT_EQ(describe(folder), "frm00usr.mek:A frm05usr.mek:C");
}

TEST(FileGone, MoveFinishUndoesWhenAShiftedRowIsGone)
{
    DesignFolder folder;
    writeAll(folder, frmFiles("00A 01B 02C 03D"));
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm00usr.mek").ok);
    ASSERT_EQ(::unlink("frm02usr.mek"), 0);
    folder.forget("C");
    const FolderResult r = garage::finishMove(rows, 1, "frm00usr.mek", "frm00usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm02usr.mek to frm03usr.mek: No such file or directory");
    EXPECT_EQ(describe(folder), "frm00usr.mek:A frm01usr.mek:B frm03usr.mek:D");
}

TEST(FileGone, TheParkedDesignGoneIsReportedAfterTheUndo)
{
    DesignFolder folder;
    writeAll(folder, frmFiles("00A 01B 02C"));
    const BayRows rows = folder.ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm00usr.mek").ok);
    ASSERT_EQ(::unlink("frm00usr.xxx"), 0);
    folder.forget("A");
    const FolderResult r = garage::finishMove(rows, 1, "frm00usr.mek", "frm00usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              "Could not rename frm00usr.xxx to frm01usr.mek: No such file or directory; "
              "Could not rename frm00usr.xxx to frm00usr.mek: No such file or directory");
    EXPECT_EQ(describe(folder), "frm01usr.mek:B frm02usr.mek:C");
}

// ---- Real faults: an immutable file (chattr +i) -----------------------------------------

#ifndef FOLDEROPS_SCRATCH
#define FOLDEROPS_SCRATCH "."
#endif

// Needs root and a file system that keeps the immutable flag: /tmp first, then
// a folder under the build directory.
class Immutable : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "chattr +i needs root";
        for (const char* base : {static_cast<const char*>(nullptr), FOLDEROPS_SCRATCH}) {
            if (base) setenv("TMPDIR", base, 1);
            folder_ = std::make_unique<DesignFolder>();
            if (base) unsetenv("TMPDIR");
            folder_->write("probe.txt", "probe");
            const int e = foldertest::setImmutable("probe.txt", true);
            foldertest::setImmutable("probe.txt", false);
            ::unlink("probe.txt");
            folder_->forget("probe");
            if (e == 0) return;
            folder_.reset();
        }
        GTEST_SKIP() << "the immutable flag (chattr +i) is not supported on the temporary file systems here";
    }
    DesignFolder& folder() { return *folder_; }
    std::unique_ptr<DesignFolder> folder_;
};

TEST_F(Immutable, OptimizeStopsAtTheImmutableFile)
{
    writeAll(folder(), "frm01usr.mek:A frm03usr.mek:B frm05usr.mek:C");
    ASSERT_EQ(foldertest::setImmutable("frm03usr.mek", true), 0);
    const FolderResult r = garage::optimize(folder().ownBays());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, EPERM);
    EXPECT_EQ(r.message, "Could not rename frm03usr.mek to frm01usr.mek: Operation not permitted");
    EXPECT_EQ(describe(folder()), "frm00usr.mek:A frm03usr.mek:B frm05usr.mek:C");
}

TEST_F(Immutable, MoveFinishUndoesAtTheImmutableFile)
{
    writeAll(folder(), frmFiles("00A 01B 02C 03D 04E"));
    const std::string before = describe(folder());
    const BayRows rows = folder().ownBay("frm");
    ASSERT_TRUE(garage::startMove("frm01usr.mek").ok);
    ASSERT_EQ(foldertest::setImmutable("frm03usr.mek", true), 0);   // D
    const FolderResult r = garage::finishMove(rows, 3, "frm01usr.mek", "frm01usr.xxx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm03usr.mek to frm04usr.mek: Operation not permitted");
    EXPECT_EQ(describe(folder()), before);
}

TEST_F(Immutable, MoveStartFailsOnTheImmutableFile)
{
    writeAll(folder(), frmFiles("00A 01B"));
    ASSERT_EQ(foldertest::setImmutable("frm01usr.mek", true), 0);
    const FolderResult r = garage::startMove("frm01usr.mek");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not rename frm01usr.mek to frm01usr.xxx: Operation not permitted");
}

TEST_F(Immutable, AddAndDeleteFailOnTheImmutableFile)
{
    writeAll(folder(), "frm04plr.mek:P");
    ASSERT_EQ(foldertest::setImmutable("frm04plr.mek", true), 0);
    const FolderResult add = garage::addDesign("frm04plr.mek");
    EXPECT_FALSE(add.ok);
    EXPECT_EQ(add.message, "Could not rename frm04plr.mek to frm90usr.mek: Operation not permitted");
    const FolderResult del = garage::deleteDesign("frm04plr.mek");
    EXPECT_FALSE(del.ok);
    EXPECT_EQ(del.message, "Could not delete frm04plr.mek: Operation not permitted");
    EXPECT_EQ(describe(folder()), "frm04plr.mek:P");
}
