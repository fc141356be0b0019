// The bay rule on plain listings: which names get a row, where bays open and
// close, and which chassis heads each.
#include "mainwindow/bayplan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PlanCase {
    const char* name;
    std::vector<std::string> listing;
    // Each bay as its chassis code and the listing indices of its rows.
    std::vector<std::pair<std::string, std::vector<int>>> bays;
};
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> fifteenRunsTwice()
{
    // Out of name order: every chassis twice over, thirty runs in all.
    std::vector<std::string> names;
    for (int round = 0; round < 2; ++round)
        for (const auto& c : mekscheme::kChassis) names.push_back(std::string(c.code) + "00usr.mek");
    return names;
}

std::vector<std::pair<std::string, std::vector<int>>> firstFifteen()
{
    std::vector<std::pair<std::string, std::vector<int>>> bays;
    for (int i = 0; i < 15; ++i) bays.push_back({std::string(mekscheme::kChassis[i].code), {i}});
    return bays;
}

const PlanCase kPlanCases[] = {
    {"EmptyListing", {}, {}},
    {"NothingAccepted", {"abc00usr.mek", "DRW00usr.mek", "dr"}, {}},
    {"OneBayInListingOrder", {"mdg00usr.mek", "mdg01usr.mek", "mdg02usr.mek"}, {{"mdg", {0, 1, 2}}}},
    {"ANewCodeClosesTheBay", {"drw00usr.mek", "drw01usr.mek", "frm00usr.mek"}, {{"drw", {0, 1}}, {"frm", {2}}}},
    {"SkippedNamesDoNotCloseIt",
     {"abc00usr.mek", "drw00usr.mek", "DRW01usr.mek", "drx00usr.mek", "drw01usr.mek", "Frm00usr.mek", "frm03usr.mek"},
     {{"drw", {1, 4}}, {"frm", {6}}}},
    {"LettersInTheNumbersPlace", {"grg00usr.mek", "grgxyusr.mek"}, {{"grg", {0, 1}}}},
    {"AChassisMetAgainOpensAnotherBay", {"drw00usr.mek", "frm00usr.mek", "drw01usr.mek"},
     {{"drw", {0}}, {"frm", {1}}, {"drw", {2}}}},
    {"NoBayPastTheLast", fifteenRunsTwice(), firstFifteen()},
};

class BayPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(BayPlan, BaysFromTheListing)
{
    const PlanCase& c = GetParam();
    const std::vector<garage::PlannedBay> got = garage::planBays(c.listing);
    ASSERT_EQ(got.size(), c.bays.size());
    for (std::size_t b = 0; b < got.size(); ++b) {
        SCOPED_TRACE("bay " + std::to_string(b));
        ASSERT_NE(got[b].chassis, nullptr);
        EXPECT_EQ(got[b].chassis->code, c.bays[b].first);
        EXPECT_EQ(got[b].rows, c.bays[b].second);
    }
}

INSTANTIATE_TEST_SUITE_P(Listings, BayPlan, ::testing::ValuesIn(kPlanCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
