// First-load sizing, the minimum clamp and the proportional layout; the
// window's icon.
#include "garagefixture.h"

#include "platform/twips.h"

#include <QIcon>

#include <cmath>

using testsupport::GarageTest;

namespace {

// What the toolkit holds for a value handed to it: whole pixels.
float held(double twips) { return platform::toTwips(platform::toPixels(static_cast<float>(twips))); }

TEST_F(GarageTest, FirstLoadTakesItsSizeFromTheScreen)
{
    garage::Garage& g = load();
    EXPECT_EQ(app::scrwidth, 1024);
    EXPECT_EQ(app::scrheight, 740);
    EXPECT_EQ(g.Width(), held(9984));   // 1024 x 0.65 x 15
    EXPECT_EQ(g.Height(), held(7770));  // 740 x 0.7 x 15
    EXPECT_EQ(g.Left(), held(5));
    EXPECT_EQ(g.Top(), held(5));
    EXPECT_EQ(g.placed, 1);
}

// The program's icon, decoded once, on the window at every load.
TEST_F(GarageTest, CarriesTheProgramIconAtEveryLoad)
{
    garage::Garage& g = load();
    const QIcon first = g.window()->windowIcon();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first.availableSizes().contains(QSize(32, 32)));
    g.Unload();
    g.Show();
    EXPECT_EQ(g.window()->windowIcon().cacheKey(), first.cacheKey());
}

TEST_F(GarageTest, LaterRebuildsKeepSizeAndPlace)
{
    garage::Garage& g = load();
    g.window()->resize(700, 500);
    g.window()->move(40, 30);
    const float w = g.Width(), h = g.Height(), l = g.Left(), t = g.Top();
    g.Form_Load();
    g.Command5_Click();
    EXPECT_EQ(g.Width(), w);
    EXPECT_EQ(g.Height(), h);
    EXPECT_EQ(g.Left(), l);
    EXPECT_EQ(g.Top(), t);
}

struct ScreenCase {
    const char* name;
    int width, height;
};

class TinyScreen : public GarageTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TinyScreen, IsRaisedToTheMinimumBeforeTheLayout)
{
    platform::setSystemMetric(platform::SM_CXFULLSCREEN, GetParam().width);
    platform::setSystemMetric(platform::SM_CYFULLSCREEN, GetParam().height);
    garage::Garage& g = load();
    EXPECT_GE(g.Width(), 4635.0f);
    EXPECT_GE(g.Height(), 4890.0f);
    // laid out for the raised size
    const double left = 0.3958 * g.Width();
    EXPECT_EQ(g.Command5.Left(), left < 2428 ? held(2428) : held(left));
}

INSTANTIATE_TEST_SUITE_P(Screens, TinyScreen,
                         ::testing::Values(ScreenCase{"Narrow475", 475, 900}, ScreenCase{"Low465", 1200, 465},
                                           ScreenCase{"Zero", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageTest, LayoutAtTheMinimumFollowsTheRules)
{
    garage::Garage& g = load();
    g.window()->resize(309, 326);  // 4635 x 4890 twips
    ASSERT_EQ(g.Width(), 4635.0f);
    ASSERT_EQ(g.Height(), 4890.0f);
    EXPECT_EQ(g.atminimum, 1);

    EXPECT_EQ(g.Command5.Left(), held(2428));
    EXPECT_EQ(g.Command5.Top(), held(97.8));
    EXPECT_EQ(g.Command5.Height(), held(237.165));
    EXPECT_EQ(g.Command5.Width(), held(2055));
    EXPECT_EQ(g.Command1.Left(), held(1297.8));
    EXPECT_EQ(g.Command1.Top(), held(4009.8));
    EXPECT_EQ(g.Command1.Width(), held(1993.05));
    EXPECT_EQ(g.Command1.Height(), held(185.82));
    EXPECT_EQ(g.Command6.Left(), held(3891.4533));
    EXPECT_EQ(g.Command6.Top(), held(3960.9));
    EXPECT_EQ(g.Command6.Width(), held(602.55));
    EXPECT_EQ(g.Commdetail.Left(), held(92.7));
    EXPECT_EQ(g.Command2.Left(), held(648.9));
    EXPECT_EQ(g.Commdetail.Width(), held(635.7));   // 0.13 x H, not W
    EXPECT_EQ(g.Command2.Width(), held(635.7));
    EXPECT_EQ(g.Commdetail.Top(), held(3960.9));

    const double columns[5] = {55.57365, 945.03015, 1834.533, 2723.9895, 3613.446};
    const double headingTops[3] = {489, 1613.7, 2738.4};
    for (int i = 0; i < garage::kBays; ++i) {
        SCOPED_TRACE("bay " + std::to_string(i));
        EXPECT_EQ(g.List1[i].Width(), held(857.475));
        EXPECT_EQ(g.List1[i].Height(), held(831.3));
        EXPECT_EQ(g.Label1[i].Width(), g.List1[i].Width());
        EXPECT_EQ(g.Label1[i].Height(), held(255));
        EXPECT_EQ(g.Label1[i].Left(), held(columns[i % 5]));
        EXPECT_EQ(g.Label1[i].Top(), held(headingTops[i / 5]));
        // The lists start 10 twips below the heading as the toolkit holds it.
        EXPECT_EQ(g.List1[i].Top(), held(g.Label1[i].Top() + g.Label1[i].Height() + 10.0f));
        EXPECT_EQ(g.list2[i].Left(), g.List1[i].Left());
        EXPECT_EQ(g.list2[i].Top(), g.List1[i].Top());
        EXPECT_EQ(g.list2[i].Width(), g.List1[i].Width());
        EXPECT_EQ(g.list2[i].Height(), g.List1[i].Height());
    }
}

TEST_F(GarageTest, ViewToggleStaysRightOfTheBaysOnlyBelowItsBound)
{
    garage::Garage& g = load();
    g.window()->resize(600, 400);  // 9000 twips wide: 0.3958 x W = 3562.2
    EXPECT_EQ(g.Command5.Left(), held(3562.2));
    g.window()->resize(400, 400);  // 6000 wide: below 6134.41, so 2428
    EXPECT_EQ(g.Command5.Left(), held(2428));
}

struct ClampCase {
    const char* name;
    int width, height;       // pixels asked for, starting from exactly the minimum
    float expectW, expectH;  // twips after the handler
    int atminimum;
};

class Clamp : public GarageTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Clamp, HoldsTheWindowAtOrAboveTheMinimum)
{
    const ClampCase& c = GetParam();
    garage::Garage& g = load();
    g.window()->resize(309, 326);
    ASSERT_EQ(g.atminimum, 1);
    g.window()->resize(c.width, c.height);
    EXPECT_EQ(g.Width(), c.expectW);
    EXPECT_EQ(g.Height(), c.expectH);
    EXPECT_EQ(g.atminimum, c.atminimum);
    EXPECT_EQ(g.Command5.Left(), held(2428));
    EXPECT_EQ(g.List1[0].Width(), c.atminimum ? held(857.475) : held(0.185 * c.expectW));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Clamp,
    ::testing::Values(ClampCase{"ShrinkBoth", 200, 200, 4635, 4890, 1}, ClampCase{"ShrinkWidthOnly", 200, 326, 4635, 4890, 1},
                      ClampCase{"ShrinkHeightOnly", 309, 100, 4635, 4890, 1},
                      ClampCase{"WiderOnly", 400, 326, 6000, 4890, 0}, ClampCase{"TallerAndNarrow", 200, 500, 4635, 7500, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageTest, ResizeKeepsVisibleStatesEnabledStatesAndSelection)
{
    design("drw00usr.mek");
    design("drw01usr.mek");
    design("frm00usr.mek");
    garage::Garage& g = load();
    g.list2[0].setListIndex(1);
    g.List1[0].setListIndex(1);
    g.list2[1].setEnabled(false);
    g.window()->resize(700, 520);
    for (int i = 0; i < garage::kBays; ++i) {
        SCOPED_TRACE("bay " + std::to_string(i));
        EXPECT_EQ(g.Label1[i].Visible(), i < 2);
        EXPECT_EQ(g.list2[i].Visible(), i < 2);
        EXPECT_FALSE(g.List1[i].Visible());
    }
    EXPECT_EQ(g.list2[0].ListIndex(), 1);
    EXPECT_FALSE(g.list2[1].Enabled());
    EXPECT_EQ(g.vislabel[0], "True");
    EXPECT_EQ(g.vislist1[0], "False");
}

}  // namespace
