// The game's file scheme: taking a design file name apart, the names the
// program forms, and the chassis lookup.
#include "mekscheme/chassis.h"
#include "mekscheme/designname.h"

#include <gtest/gtest.h>

#include <string>

TEST(DesignName, PartsOfANameAndTheNamesFormed)
{
    EXPECT_EQ(mekscheme::chassisCode("frm03usr.mek"), "frm");
    EXPECT_EQ(mekscheme::chassisCode("TBR01usr.mek"), "TBR");
    EXPECT_EQ(mekscheme::chassisCode("ab"), "ab");
    EXPECT_EQ(mekscheme::chassisCode(""), "");
    EXPECT_EQ(mekscheme::designNumber("frm03usr.mek"), 3);
    EXPECT_EQ(mekscheme::designNumber("frm47usr.mek"), 47);
    EXPECT_EQ(mekscheme::designNumber("grg1xusr.mek"), 1);    // leading digits only
    EXPECT_EQ(mekscheme::designNumber("grgxyusr.mek"), 0);    // no digit gives 0
    EXPECT_EQ(mekscheme::designNumber("grg-1usr.mek"), 0);
    EXPECT_EQ(mekscheme::designNumber("grg"), 0);
    EXPECT_EQ(mekscheme::twoDigits(0), "00");
    EXPECT_EQ(mekscheme::twoDigits(7), "07");
    EXPECT_EQ(mekscheme::twoDigits(99), "99");
    EXPECT_EQ(mekscheme::twoDigits(100), "100");
    EXPECT_EQ(mekscheme::ownDesignName("whm", 5), "whm05usr.mek");
    EXPECT_EQ(mekscheme::ownDesignName("frm", mekscheme::kAddNumber), "frm90usr.mek");
    EXPECT_EQ(mekscheme::moveBase("frm03usr.mek"), "frm03");
    EXPECT_EQ(mekscheme::parkedName("frm03usr.mek"), "frm03usr.xxx");
    EXPECT_EQ(mekscheme::unparkedName("frm03usr.xxx"), "frm03usr.mek");
}

TEST(DesignName, OnlyTheFifteenCodesExactlyCountAsAChassis)
{
    for (const char* name : {"drw00usr.mek", "whm99plr.mek", "frm01usr.xxx", "grgxyusr.mek", "nva"})
        EXPECT_TRUE(mekscheme::hasChassisCode(name)) << name;
    for (const char* name : {"abc01usr.xxx", "FRM01usr.xxx", "notesusr.xxx", "Drw00usr.mek", "dr", ""})
        EXPECT_FALSE(mekscheme::hasChassisCode(name)) << name;
}

TEST(Chassis, FindsEachCodeExactly)
{
    for (const auto& row : mekscheme::kChassis) {
        ASSERT_EQ(mekscheme::findChassis(row.code), &row) << row.code;
        std::string upper(row.code);
        for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
        EXPECT_EQ(mekscheme::findChassis(upper), nullptr) << upper;
    }
    EXPECT_EQ(mekscheme::findChassis(""), nullptr);
    EXPECT_EQ(mekscheme::findChassis("tb"), nullptr);
    EXPECT_EQ(mekscheme::findChassis("tbr "), nullptr);
}
