// The item table and the lookup by key text: the families as listed, the
// single entries, the odd names, the gaps, and the byte pairs that share a key.
#include "details/itemtable.h"

#include <gtest/gtest.h>

#include <set>

using details::itemName;
using details::itemTable;

namespace {

std::string nameOfCode(int code)
{
    return itemName(static_cast<std::uint8_t>(code / 256), static_cast<std::uint8_t>(code % 256));
}

const details::Item* entryNamed(const std::string& name)
{
    for (const auto& item : itemTable())
        if (item.name == name) return &item;
    return nullptr;
}

}  // namespace

TEST(ItemTable, Has454EntriesWithDistinctKeysThatEachFindTheirOwnEntry)
{
    const auto& table = itemTable();
    ASSERT_EQ(table.size(), 454u);
    std::set<std::string> keys;
    for (const auto& item : table) {
        EXPECT_EQ(item.key, std::to_string(item.high) + std::to_string(item.low)) << item.name;
        EXPECT_TRUE(keys.insert(item.key).second) << "key " << item.key << " twice";
        EXPECT_EQ(itemName(item.high, item.low), item.name);
    }
}

TEST(ItemTable, KeyTextJoinsTheDecimalBytes)
{
    EXPECT_EQ(details::itemKey(23, 12), "2312");
    EXPECT_EQ(details::itemKey(0, 1), "01");
    EXPECT_EQ(details::itemKey(0, 0), "00");
    EXPECT_EQ(details::itemKey(255, 255), "255255");
}

// Each family's first entry in table order with the bytes of its first code.
struct FamilyStart {
    int order;   // 1-based family order
    const char* firstName;
    int high, low;
};

const FamilyStart kFamilyStarts[] = {
    {1, "Life Support", 23, 12},           {2, "Cockpit", 22, 118},
    {3, "Gyro", 22, 168},                  {4, "Engine", 22, 218},
    {5, "Sensors", 22, 68},                {6, "Foot Actuator #1", 22, 19},
    {7, "Lower Arm Actuator #1", 21, 25},  {8, "Jump Jet #1", 27, 89},
    {9, "Lower Leg Acuater #1", 21, 225},  {10, "Upper Leg Actuator #1", 21, 175},
    {11, "Hip #1", 21, 125},               {12, "Hand Actuator #1", 21, 75},
    {13, "Upper Arm Actuator #1", 20, 231}, {14, "Shoulder #1", 20, 181},
    {15, "Endo-S #1", 31, 65},             {16, "Fero-F #1", 35, 41},
    {17, "Heat Sink #1", 23, 113},         {18, "Lrm-20 #1", 0, 1},
    {19, "Lrm-15 #1", 0, 101},             {20, "Lrm-10 #1", 0, 201},
    {21, "Lrm-5 #1", 1, 45},               {22, "Srm-6 #1", 1, 145},
    {23, "Srm-4 #1", 1, 245},              {24, "Srm-2 #1", 2, 89},
    {25, "Ssrm-6 #1", 2, 189},             {26, "Ssrm-4 #1", 3, 33},
    {27, "Ssrm-2 #1", 3, 133},             {28, "Machine Gun #1", 3, 233},
    {29, "Gauss Rifle #1", 4, 77},         {30, "LB-2X AC #1", 4, 177},
    {31, "LB-5X AC #1", 5, 21},            {32, "LB-10X AC #1", 5, 121},
    {33, "LB-20X AC #1", 5, 221},          {34, "Ultra AC/2 #1", 6, 65},
    {35, "Ultra AC/5 #1", 6, 165},         {36, "Ultra AC/10 #1", 7, 9},
    {37, "Ultra AC/20 #1", 7, 109},        {38, "ER PPC #1", 8, 53},
    {39, "ER Laser-Lrg #1", 8, 153},       {40, "ER Laser-Med #1", 8, 253},
    {41, "ER Laser-Small #1", 9, 97},      {42, "Pulse Laser-Lrg #1", 9, 197},
    {43, "Pulse Laser-Med #1", 10, 41},    {44, "Pulse Laser-Small #1", 10, 141},
    {45, "Lrm-20 Ammo #1", 39, 17},        {46, "Lrm-15 Ammo #1", 39, 117},
    {47, "Lrm-10 Ammo #1", 39, 217},       {48, "Lrm-5 Ammo #1", 40, 61},
    {49, "Srm-6 Ammo #1", 40, 161},        {50, "Srm-4 Ammo #1", 41, 5},
    {51, "Srm-2 Ammo #1", 41, 105},        {52, "Ssrm-6 Ammo #1", 41, 205},
    {53, "Ssrm-4 Ammo #1", 42, 49},        {54, "Ssrm-2 Ammo #1", 42, 149},
    {55, "Machine Gun Ammo #1", 42, 249},  {56, "Gauss Rifle Ammo #1", 43, 93},
    {57, "LB-2X AC Ammo #1", 43, 193},     {58, "LB-5X AC Ammo #1", 44, 37},
    {59, "LB-10X AC Ammo #1", 44, 137},    {60, "LB-20X AC Ammo #1", 44, 237},
    {61, "Ultra AC/2 Ammo #1", 45, 81},    {62, "Ultra AC/5 Ammo #1", 45, 181},
    {63, "Ultra AC/10 Ammo #1", 46, 25},   {64, "Ultra AC/20 Ammo #1", 46, 125},
    {65, "Masc #1", 19, 137},
};

TEST(ItemTable, FamiliesStartWithTheirFirstCodeInTableOrder)
{
    const auto& table = itemTable();
    std::ptrdiff_t previous = -1;
    for (const auto& f : kFamilyStarts) {
        const details::Item* item = entryNamed(f.firstName);
        ASSERT_NE(item, nullptr) << f.firstName;
        EXPECT_EQ(item->high, f.high) << f.firstName;
        EXPECT_EQ(item->low, f.low) << f.firstName;
        const std::ptrdiff_t at = item - table.data();
        EXPECT_GT(at, previous) << "family " << f.order << " out of order";
        previous = at;
    }
    EXPECT_EQ(table.front().name, "Life Support");
    EXPECT_EQ(table[74].name, "Lrm-20 #1");
    EXPECT_EQ(table[285].name, "Pulse Laser-Small #8");
    EXPECT_EQ(table[286].name, "Lrm-20 Ammo #1");
    EXPECT_EQ(table.back().name, "Masc #9");
}

struct NamedCode {
    int code;
    const char* name;   // "" = no name
};

class ItemByCode : public ::testing::TestWithParam<NamedCode> {};

TEST_P(ItemByCode, ShowsItsName)
{
    EXPECT_EQ(nameOfCode(GetParam().code), GetParam().name) << "code " << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    Named, ItemByCode,
    ::testing::Values(NamedCode{5900, "Life Support"}, NamedCode{5750, "Cockpit"}, NamedCode{5800, "Gyro"},
                      NamedCode{5850, "Engine"}, NamedCode{5700, "Sensors"}, NamedCode{1, "Lrm-20 #1"},
                      NamedCode{101, "Lrm-15 #1"}, NamedCode{5601, "Lower Leg Acuater #1"},
                      NamedCode{5602, "Lower Leg Actuator #2"}, NamedCode{6013, "Heat Sink #13"},
                      NamedCode{6031, "Heat Sink #31"}, NamedCode{2303, "ER Laser-Med #3"},
                      NamedCode{2304, "ER Laser-Med #4"}, NamedCode{2308, "ER Laser-Med #8"},
                      NamedCode{1104, "Gauss Rifle #4"}, NamedCode{11007, "Machine Gun Ammo #7"},
                      NamedCode{11108, "Gauss Rifle Ammo #8"}, NamedCode{11908, "Ultra AC/20 Ammo #8"},
                      NamedCode{7006, "Jump Jet #6"}, NamedCode{5009, "Masc #9"},
                      NamedCode{2108, "ER PPC #8"}, NamedCode{1908, "Ultra AC/20 #8"}));

// Codes without an entry: family bases, the Gauss Rifle's and Machine Gun
// Ammo's missing numbers, weapon index 20 and its ammunition, past the ends.
INSTANTIATE_TEST_SUITE_P(
    Gaps, ItemByCode,
    ::testing::Values(NamedCode{0, ""}, NamedCode{100, ""}, NamedCode{1100, ""}, NamedCode{1105, ""},
                      NamedCode{1106, ""}, NamedCode{1107, ""}, NamedCode{1108, ""}, NamedCode{2000, ""},
                      NamedCode{2001, ""}, NamedCode{2004, ""}, NamedCode{2008, ""}, NamedCode{2009, ""},
                      NamedCode{11008, ""}, NamedCode{12001, ""}, NamedCode{12008, ""},
                      NamedCode{5650, ""}, NamedCode{6000, ""}, NamedCode{6032, ""}, NamedCode{7007, ""},
                      NamedCode{5010, ""}, NamedCode{11909, ""}, NamedCode{65535, ""}));

TEST(ItemByCode, EveryCodeOfTheTwoGapsHasNoName)
{
    for (int code = 1105; code <= 1108; ++code) EXPECT_EQ(nameOfCode(code), "") << code;
    for (int code = 2001; code <= 2008; ++code) EXPECT_EQ(nameOfCode(code), "") << code;
}

// Byte pairs that join to an entry's key text take its name, whatever their code.
struct SharedKey {
    int high, low;
    const char* name;
};

class ItemBySharedKey : public ::testing::TestWithParam<SharedKey> {};

TEST_P(ItemBySharedKey, TakesTheNameOfTheEntryWithThatKey)
{
    const auto& c = GetParam();
    EXPECT_EQ(itemName(static_cast<std::uint8_t>(c.high), static_cast<std::uint8_t>(c.low)), c.name);
}

INSTANTIATE_TEST_SUITE_P(Collisions, ItemBySharedKey,
                         ::testing::Values(SharedKey{231, 2, "Life Support"},
                                           SharedKey{2, 219, "Foot Actuator #1"},
                                           SharedKey{221, 9, "Foot Actuator #1"},
                                           SharedKey{22, 19, "Foot Actuator #1"}));

TEST(ItemBySharedKey, NamesExactly739OfTheBytePairs)
{
    int named = 0;
    int further = 0;   // named pairs that are not an entry's own code
    std::set<int> own;
    for (const auto& item : itemTable()) own.insert(item.high * 256 + item.low);
    for (int h = 0; h < 256; ++h)
        for (int l = 0; l < 256; ++l)
            if (!itemName(static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(l)).empty()) {
                ++named;
                if (!own.count(h * 256 + l)) ++further;
            }
    EXPECT_EQ(named, 739);
    EXPECT_EQ(further, 285);
}
