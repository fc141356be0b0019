// Chassis limits, the details window's name scan, the box texts, and the
// cheat marks at and just past every bound.
#include "details/limits.h"

#include "bufferof.h"
#include "mekfixture.h"

#include <gtest/gtest.h>

#include <functional>

using details::Buffer;
using details::CheatMarks;
using details::Location;
using detailstest::bufferOf;

namespace {

constexpr std::array<Location, 8> kAll{Location::Head,    Location::RightTorso, Location::CentreTorso,
                                       Location::LeftTorso, Location::RightArm,  Location::LeftArm,
                                       Location::RightLeg, Location::LeftLeg};

std::size_t at(Location l) { return static_cast<std::size_t>(l); }

// A design exactly at every bound of its chassis: armour at the limit (torsos
// split front and rear), engine at the limit, jump jets at the engine, six
// slots in the head and the legs.
Buffer atTheBounds(const mekscheme::Chassis& c)
{
    mekfixture::Design d;
    d.engine = c.engine;
    d.jumpjets = c.engine;
    for (Location l : kAll) {
        auto& L = d.loc[at(l)];
        const int limit = details::armourLimit(c, l);
        const bool torso = details::locationInfo(l).torso;
        L.armour = static_cast<std::uint8_t>(torso ? limit - limit / 3 : limit);
        L.rear = static_cast<std::uint8_t>(torso ? limit / 3 : 0);
        L.slots = std::vector<std::uint16_t>(6, 5700);
    }
    return bufferOf(d);
}

bool none(const CheatMarks& m)
{
    bool any = m.headList || m.leftLegList || m.rightLegList || m.engine || m.jumpJets;
    for (bool a : m.armour) any = any || a;
    return !any;
}

}  // namespace

TEST(ChassisLimits, RowsReadByLocation)
{
    const auto* nva = mekscheme::findChassis("nva");
    ASSERT_NE(nva, nullptr);
    EXPECT_EQ(nva->name, "Nova");
    EXPECT_EQ(nva->engine, 8);
    const std::pair<Location, int> want[] = {{Location::Head, 9},     {Location::LeftTorso, 24},
                                             {Location::RightTorso, 24}, {Location::CentreTorso, 32},
                                             {Location::LeftArm, 16},  {Location::RightArm, 16},
                                             {Location::LeftLeg, 24},  {Location::RightLeg, 24}};
    for (const auto& [l, limit] : want) EXPECT_EQ(details::armourLimit(*nva, l), limit) << static_cast<int>(l);
    const auto* drw = mekscheme::findChassis("drw");
    ASSERT_NE(drw, nullptr);
    EXPECT_EQ(details::armourLimit(*drw, Location::CentreTorso), 62);
    EXPECT_EQ(details::armourLimit(*drw, Location::LeftArm), 34);
    EXPECT_EQ(drw->engine, 4);
    EXPECT_EQ(mekscheme::findChassis("frm")->engine, 20);
}

TEST(ChassisLimits, CaptionIsNameDashMechName)
{
    const auto* tbr = mekscheme::findChassis("tbr");
    EXPECT_EQ(details::captionText(*tbr, "Ulric"), "Timber Wolf - Ulric");
    EXPECT_EQ(details::captionText(*tbr, ""), "Timber Wolf - ");
    const std::string longName(40, 'W');
    EXPECT_EQ(details::captionText(*mekscheme::findChassis("smn"), longName), "Summoner - " + longName);
}

TEST(CheatMarks, NothingAtTheBoundsAndOneMarkJustPastEach)
{
    for (const auto& c : mekscheme::kChassis) {
        SCOPED_TRACE(std::string(c.code));
        const Buffer base = atTheBounds(c);
        EXPECT_TRUE(none(details::cheatMarks(base, c.code)));

        for (Location l : kAll) {
            Buffer b = base;
            const auto& info = details::locationInfo(l);
            // One more armour: the rear for a torso, so that neither part alone is over.
            ++b[static_cast<std::size_t>(info.torso ? info.blockStart + 4 : info.blockStart)];
            const auto m = details::cheatMarks(b, c.code);
            for (Location o : kAll) EXPECT_EQ(m.armour[at(o)], o == l) << "armour +1 at " << info.list;
            EXPECT_FALSE(m.engine || m.jumpJets || m.headList || m.leftLegList || m.rightLegList);
        }

        Buffer engine = base;
        ++engine[details::kEngineAt];   // engine over the limit, jump jets now below the engine
        auto m = details::cheatMarks(engine, c.code);
        EXPECT_TRUE(m.engine);
        EXPECT_FALSE(m.jumpJets);

        Buffer jj = base;
        ++jj[details::kJumpjetsAt];
        m = details::cheatMarks(jj, c.code);
        EXPECT_TRUE(m.jumpJets);
        EXPECT_FALSE(m.engine);
    }
}

// Cases on one design each: how the buffer is set up, and the marks expected.
struct MarkCase {
    const char* label;
    const char* chassis;
    std::function<void(Buffer&)> set;
    std::function<void(CheatMarks&)> want;   // applied to "no marks"
};

class CheatMarkCase : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CheatMarkCase, MarksExactlyTheseControls)
{
    const auto& c = GetParam();
    Buffer b{};
    c.set(b);
    CheatMarks want;
    c.want(want);
    const auto got = details::cheatMarks(b, c.chassis);
    EXPECT_EQ(got.headList, want.headList);
    EXPECT_EQ(got.leftLegList, want.leftLegList);
    EXPECT_EQ(got.rightLegList, want.rightLegList);
    EXPECT_EQ(got.armour, want.armour);
    EXPECT_EQ(got.engine, want.engine);
    EXPECT_EQ(got.jumpJets, want.jumpJets);
}

void noMarks(CheatMarks&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheatMarkCase,
    ::testing::Values(
        MarkCase{"NovaLeftTorso20And4Passes", "nva", [](Buffer& b) { b[144] = 20; b[148] = 4; }, noMarks},
        MarkCase{"NovaLeftTorso20And5IsMarked", "nva", [](Buffer& b) { b[144] = 20; b[148] = 5; },
                 [](CheatMarks& m) { m.armour[at(Location::LeftTorso)] = true; }},
        MarkCase{"TorsoSumDoesNotWrapAtAByte", "drw", [](Buffer& b) { b[104] = 200; b[108] = 100; },
                 [](CheatMarks& m) { m.armour[at(Location::CentreTorso)] = true; }},
        MarkCase{"HeadRearFieldIsNotArmour", "frm", [](Buffer& b) { b[24] = 9; b[28] = 200; }, noMarks},
        MarkCase{"HeadArmour10IsMarked", "whk", [](Buffer& b) { b[24] = 10; },
                 [](CheatMarks& m) { m.armour[at(Location::Head)] = true; }},
        MarkCase{"SixSlotsInHeadAndLegsPass", "tbr", [](Buffer& b) { b[60] = 6; b[300] = 6; b[340] = 6; },
                 noMarks},
        MarkCase{"SevenSlotsInHeadAndLegsAreMarked", "tbr",
                 [](Buffer& b) { b[60] = 7; b[300] = 7; b[340] = 7; },
                 [](CheatMarks& m) { m.headList = m.leftLegList = m.rightLegList = true; }},
        MarkCase{"OnlyTheLeftLegOver", "tbr", [](Buffer& b) { b[340] = 255; },
                 [](CheatMarks& m) { m.leftLegList = true; }},
        MarkCase{"ArmsAndTorsosAreNeverMarkedForSlots", "tbr",
                 [](Buffer& b) { b[100] = 12; b[140] = 255; b[180] = 13; b[220] = 12; b[260] = 255; },
                 noMarks},
        MarkCase{"DireWolfEngine4Passes", "drw", [](Buffer& b) { b[4] = 4; }, noMarks},
        MarkCase{"DireWolfEngine5And5JumpJetsMarksOnlyTheEngine", "drw", [](Buffer& b) { b[4] = 5; b[8] = 5; },
                 [](CheatMarks& m) { m.engine = true; }},
        MarkCase{"FiremothEngine20Passes", "frm", [](Buffer& b) { b[4] = 20; }, noMarks},
        MarkCase{"FiremothEngine21IsMarked", "frm", [](Buffer& b) { b[4] = 21; },
                 [](CheatMarks& m) { m.engine = true; }},
        MarkCase{"AnyJumpJetOverEngine0IsMarked", "frm", [](Buffer& b) { b[8] = 1; },
                 [](CheatMarks& m) { m.jumpJets = true; }},
        MarkCase{"JumpJetsGoByTheEngineByteNotTheLimit", "frm", [](Buffer& b) { b[4] = 30; b[8] = 25; },
                 [](CheatMarks& m) { m.engine = true; }},
        MarkCase{"UnknownChassisGetsOnlyTheJumpJetAndSlotMarks", "xyz",
                 [](Buffer& b) {
                     b.fill(0);
                     for (const auto& info : details::kLocations) b[static_cast<std::size_t>(info.blockStart)] = 255;
                     b[4] = 200; b[8] = 201; b[60] = 7;
                 },
                 [](CheatMarks& m) { m.jumpJets = true; m.headList = true; }},
        MarkCase{"CapitalCodeIsUnknown", "DRW", [](Buffer& b) { b[4] = 5; b[24] = 10; }, noMarks}),
    [](const auto& info) { return std::string(info.param.label); });

// The details window's name scan over the record's last bytes.
struct NameCase {
    const char* label;
    std::vector<std::uint8_t> tail;   // written from position `from`
    std::size_t from;
    std::int32_t meksize;             // -2: from + tail.size()
    std::string name;
};

class MechName : public ::testing::TestWithParam<NameCase> {};

TEST_P(MechName, IsTheLastPrintableRun)
{
    const auto& c = GetParam();
    Buffer b{};
    b.fill(0);
    for (std::size_t i = 0; i < c.tail.size(); ++i) b[c.from + i] = c.tail[i];
    const std::int32_t size = c.meksize == -2 ? static_cast<std::int32_t>(c.from + c.tail.size()) : c.meksize;
    EXPECT_EQ(details::mechNameOf(b, size), c.name);
}

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, MechName,
    ::testing::Values(
        NameCase{"ZerosAndAControlByteAreNotPartOfIt", {1, 2, 7, 65, 66, 0, 0, 0}, 340, -2, "AB"},
        NameCase{"TrailingBlankBelongsToIt", bytesOf("Mad Cat "), 344, -2, "Mad Cat "},
        NameCase{"AZeroInsideEndsIt", {65, 66, 0, 67, 68}, 344, -2, "CD"},
        NameCase{"LastNonZero10GivesNothing", {65, 66, 10, 0}, 344, -2, ""},
        NameCase{"LastNonZero127GivesNothing", {65, 66, 127, 0, 0}, 344, -2, ""},
        NameCase{"LastNonZero200GivesNothing", {65, 66, 200}, 344, -2, ""},
        NameCase{"Byte126EndsTheName", {5, 65, 126}, 344, -2, "A~"},
        NameCase{"LongerThan24IsWhole", bytesOf("Abcdefghijklmnopqrstuvwxyz0123456789"), 344, -2,
                 "Abcdefghijklmnopqrstuvwxyz0123456789"},
        NameCase{"BytesFromMeksizeOnAreNotLookedAt", bytesOf("Old"), 600, 500, ""},
        NameCase{"EmptyFile", {}, 0, 0, ""},
        NameCase{"UnreadFile", {}, 0, -1, ""},
        NameCase{"AllZeroFile", {}, 0, 1001, ""},
        NameCase{"RunReachingTheFirstByte", bytesOf("Gladiator"), 0, -2, "Gladiator"},
        NameCase{"OneByteFile", {88}, 0, 1, "X"},
        NameCase{"NameInTheLastPosition", {3, 90, 89}, 998, 1001, "ZY"},
        NameCase{"SizePastTheBufferScansFromItsEnd", {3, 90}, 999, 5000, "Z"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MechName, AWhollyPrintableBufferIsAllName)
{
    Buffer b;
    b.fill('x');
    EXPECT_EQ(details::mechNameOf(b, 1001), std::string(1001, 'x'));
}

struct HeatSinkCase {
    int byte;
    const char* sep;
    const char* text;
};

class HeatSinkText : public ::testing::TestWithParam<HeatSinkCase> {};

TEST_P(HeatSinkText, IsHalfTheByte)
{
    const auto& c = GetParam();
    EXPECT_EQ(details::heatSinkText(static_cast<std::uint8_t>(c.byte), c.sep), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatSinkText,
                         ::testing::Values(HeatSinkCase{15, ".", "7.5"}, HeatSinkCase{20, ".", "10"},
                                           HeatSinkCase{1, ".", "0.5"}, HeatSinkCase{0, ".", "0"},
                                           HeatSinkCase{255, ".", "127.5"}, HeatSinkCase{254, ".", "127"},
                                           HeatSinkCase{15, ",", "7,5"}, HeatSinkCase{20, ",", "10"}));

TEST(BoxTexts, BytesAndArmour)
{
    EXPECT_EQ(details::byteText(0), "0");
    EXPECT_EQ(details::byteText(9), "9");
    EXPECT_EQ(details::byteText(255), "255");
    EXPECT_EQ(details::torsoArmourText(12, 5), "12/5");
    EXPECT_EQ(details::torsoArmourText(0, 0), "0/0");

    Buffer b{};
    b[144] = 12; b[148] = 5;   // left torso
    b[24] = 9; b[28] = 77;     // head, with a byte in its unread rear field
    b[184] = 200; b[188] = 1;  // right arm
    EXPECT_EQ(details::armourText(b, Location::LeftTorso), "12/5");
    EXPECT_EQ(details::armourText(b, Location::Head), "9");
    EXPECT_EQ(details::armourText(b, Location::RightArm), "200");
    EXPECT_EQ(details::armourText(b, Location::CentreTorso), "0/0");
}
