// The whole start with the real main window: the splash animates, hands over
// to Garage, which builds its bays and unloads the splash; then the Help menu
// opens the help window and the About box, and their buttons give the main
// window back.
#include "about/about.h"
#include "help/direction.h"
#include "mainwindow/garage.h"
#include "splash/opener.h"

#include "app/programstate.h"
#include "mekfixture.h"
#include "platform/fileops.h"
#include "platform/system.h"
#include "tempfolder.h"

#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char cwd[4096];
        savedCwd_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
        mekfixture::writeDesign(folder / "mdg00usr.mek", mekfixture::sample("mdg", "Mad Dog Prime"));
        mekfixture::writeDesign(folder / "nva00usr.mek", mekfixture::sample("nva", "Nova Prime"));
        platform::setProgramFolder(folder.path().string());
        platform::setSystemMetric(platform::SM_CXFULLSCREEN, 1024);
        platform::setSystemMetric(platform::SM_CYFULLSCREEN, 740);
        platform::setEndProgramHandler([this] { ++ended; });
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest&) {
            ++boxes;
            return platform::vbOK;
        });
        app::selectedfile.clear();
        app::scrwidth = app::scrheight = 0;
        Garage.setSplashWindow(&opener);
        Garage.setHelpWindow(&direction);
        Garage.setAboutWindow(&About);
    }
    void TearDown() override
    {
        platform::setMessageBoxHandler({});
        platform::setEndProgramHandler({});
        platform::setProgramFolder({});
        platform::setSystemMetric(platform::SM_CXFULLSCREEN, -1);
        platform::setSystemMetric(platform::SM_CYFULLSCREEN, -1);
        [[maybe_unused]] int rc = ::chdir(savedCwd_.c_str());
    }

    testsupport::TempFolder folder;
    garage::Garage Garage;
    splash::opener opener{Garage};
    help::direction direction{Garage};
    about::About About{Garage};
    int ended = 0, boxes = 0;

private:
    std::string savedCwd_;
};

}  // namespace

TEST_F(StartTest, SplashHandsOverToGarageAndTheHelpMenuReturnsToIt)
{
    const auto tick = opener.Timer2.Tick;
    opener.Timer2.Tick = {};  // the test delivers the ticks
    opener.Show();
    for (int t = 1; t <= 58; ++t) {
        opener.dispatch(tick);
        ASSERT_FALSE(Garage.Loaded()) << "tick " << t;
    }
    opener.dispatch(tick);

    ASSERT_TRUE(Garage.Loaded());
    EXPECT_TRUE(Garage.Visible());
    EXPECT_FALSE(opener.Loaded());
    EXPECT_EQ(Garage.Label1[0].Caption(), "Mad Dog");
    EXPECT_EQ(Garage.list2[1].List(0), "Nova Prime");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(boxes, 0);

    // A later rebuild finds the splash gone.
    Garage.Command5_Click();
    Garage.Command5_Click();
    EXPECT_FALSE(opener.Loaded());
    EXPECT_EQ(Garage.list2[1].List(0), "Nova Prime");

    Garage.topic_Click(0);
    ASSERT_TRUE(direction.Visible());
    EXPECT_FALSE(Garage.Enabled());
    EXPECT_FLOAT_EQ(direction.Left(), Garage.Left());
    EXPECT_FLOAT_EQ(direction.Top(), Garage.Top());
    QTest::mouseClick(direction.Command1.widget(), Qt::LeftButton);
    EXPECT_TRUE(Garage.Enabled());
    EXPECT_FALSE(direction.Loaded());

    Garage.topic_Click(1);
    ASSERT_TRUE(About.Visible());
    EXPECT_FALSE(Garage.Enabled());
    EXPECT_FLOAT_EQ(About.Left(), Garage.Left());
    EXPECT_FLOAT_EQ(About.Top(), Garage.Top());
    QTest::mouseClick(About.Command1.widget(), Qt::LeftButton);
    EXPECT_TRUE(Garage.Enabled());
    EXPECT_FALSE(About.Loaded());

    EXPECT_TRUE(Garage.Visible());
    EXPECT_EQ(ended, 0);
}
