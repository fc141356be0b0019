// The location readers: which bytes each reads, rows and counts for counts of
// 0, 1, 13 and 255, and reading on past a block when the count says so.
#include "details/locations.h"

#include "bufferof.h"
#include "mekfixture.h"

#include <gtest/gtest.h>

using details::Location;
using details::readLocation;
using detailstest::bufferOf;

TEST(Locations, BlocksLieWhereTheDesignFilePutsThem)
{
    for (int l = 0; l < 8; ++l) {
        const auto& info = details::kLocations[static_cast<std::size_t>(l)];
        EXPECT_EQ(static_cast<int>(info.location), l);
        EXPECT_EQ(static_cast<std::size_t>(info.blockStart), mekfixture::blockStart(l));
        EXPECT_EQ(info.firstHigh, info.blockStart + 13);
        EXPECT_EQ(info.countAt, info.blockStart + 36);
    }
    EXPECT_EQ(details::locationInfo(Location::LeftLeg).list, "Lleglist");
    EXPECT_EQ(details::locationInfo(Location::Head).list, "Headlist");
}

TEST(Locations, EachReaderReadsItsOwnBlock)
{
    // Location l holds l + 1 slots: Life Support, then Cockpits.
    mekfixture::Design d;
    for (int l = 0; l < 8; ++l) {
        auto& slots = d.loc[static_cast<std::size_t>(l)].slots;
        slots.push_back(5900);
        for (int k = 0; k < l; ++k) slots.push_back(5750);
    }
    const auto b = bufferOf(d);
    for (const auto& info : details::kLocations) {
        const auto got = readLocation(b, info.location);
        const int l = static_cast<int>(info.location);
        EXPECT_EQ(got.count, l + 1) << info.list;
        ASSERT_EQ(got.rows.size(), static_cast<std::size_t>(l + 1)) << info.list;
        EXPECT_EQ(got.rows.front(), "1 - Life Support") << info.list;
        if (l > 0) {
            EXPECT_EQ(got.rows.back(), std::to_string(l + 1) + " - Cockpit") << info.list;
        }
    }
}

TEST(Locations, CountZeroGivesNoRows)
{
    mekfixture::Design d;
    d.loc[mekfixture::Head].slots = {5900, 5900};
    d.loc[mekfixture::Head].count = 0;
    const auto got = readLocation(bufferOf(d), Location::Head);
    EXPECT_EQ(got.count, 0);
    EXPECT_TRUE(got.rows.empty());
}

TEST(Locations, HeadWithLifeSupportInItsOneSlot)
{
    details::Buffer b{};
    b[36] = 0x0C;
    b[37] = 0x17;
    b[60] = 1;
    const auto got = readLocation(b, Location::Head);
    EXPECT_EQ(got.count, 1);
    EXPECT_EQ(got.rows, std::vector<std::string>{"1 - Life Support"});
}

TEST(Locations, AnUnnamedCodeLeavesTheRowEndingInTheDash)
{
    mekfixture::Design d;
    d.loc[mekfixture::RightArm].slots = {0, 1105, 5301};
    const auto got = readLocation(bufferOf(d), Location::RightArm);
    EXPECT_EQ(got.rows, (std::vector<std::string>{"1 - ", "2 - ", "3 - Shoulder #1"}));
}

TEST(Locations, ThirteenthSlotTakesItsLowByteFromTheCount)
{
    mekfixture::Design d;
    d.loc[mekfixture::Head].slots = std::vector<std::uint16_t>(12, 5700);
    d.loc[mekfixture::Head].count = 13;
    const auto b = bufferOf(d);
    ASSERT_EQ(b[61], 0);
    const auto got = readLocation(b, Location::Head);
    EXPECT_EQ(got.count, 13);
    ASSERT_EQ(got.rows.size(), 13u);
    EXPECT_EQ(got.rows[11], "12 - Sensors");
    EXPECT_EQ(got.rows[12], "13 - ");   // code 13, key "013": no entry
}

TEST(Locations, LongCountsReadOnIntoTheNextBlock)
{
    // Right torso with 15 slots: slot 14 is bytes 104 (low) and 105 (high), the
    // centre torso's front armour field.
    details::Buffer b{};
    b[100] = 15;
    b[104] = 12;
    b[105] = 23;
    b[102] = 0x0C;   // slot 13: bytes 102, 103 (still the right torso's block)
    b[103] = 0x17;
    const auto got = readLocation(b, Location::RightTorso);
    ASSERT_EQ(got.rows.size(), 15u);
    EXPECT_EQ(got.rows[12], "13 - ");            // code 15 (count byte) + 0
    EXPECT_EQ(got.rows[13], "14 - Life Support");
    EXPECT_EQ(got.rows[14], "15 - Life Support");
}

TEST(Locations, LeftLegWith255SlotsEndsAtByte825)
{
    details::Buffer b{};
    b[340] = 255;
    b[824] = 12;
    b[825] = 23;
    b[826] = 23;   // past the last byte read
    const auto got = readLocation(b, Location::LeftLeg);
    EXPECT_EQ(got.count, 255);
    ASSERT_EQ(got.rows.size(), 255u);
    EXPECT_EQ(got.rows.back(), "255 - Life Support");
    EXPECT_EQ(got.rows[253], "254 - ");
}

TEST(Locations, EveryLocationReads255SlotsInsideTheBuffer)
{
    details::Buffer b;
    b.fill(255);   // every count 255; the lookups see (255, 255)
    for (const auto& info : details::kLocations) {
        const auto got = readLocation(b, info.location);
        EXPECT_EQ(got.count, 255) << info.list;
        EXPECT_EQ(got.rows.size(), 255u) << info.list;
    }
}

TEST(Locations, ArmourBytesOfABlock)
{
    mekfixture::Design d;
    d.loc[mekfixture::LeftTorso] = {200, 100, {}, {}};
    d.loc[mekfixture::Head] = {9, 7, {}, {}};   // a head has no rear armour
    const auto b = bufferOf(d);
    EXPECT_EQ(details::frontArmour(b, Location::LeftTorso), 200);
    EXPECT_EQ(details::rearArmour(b, Location::LeftTorso), 100);
    EXPECT_EQ(details::armourTotal(b, Location::LeftTorso), 300);
    EXPECT_EQ(details::rearArmour(b, Location::Head), 0);
    EXPECT_EQ(details::armourTotal(b, Location::Head), 9);
}
