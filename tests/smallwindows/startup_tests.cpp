// The whole start with the real main window: the splash animates, hands over
// to Garage, which builds its bays and unloads the splash; then the Help menu
// opens the help window and the About box, and their buttons give the main
// window back.
#include "app/program.h"
#include "garagefixture.h"

#include <QTest>

namespace {

// The program's own windows, made and handed to one another as the entry
// makes them, on a fixture folder.
class StartTest : public testsupport::GarageTest {
protected:
    void SetUp() override
    {
        GarageTest::SetUp();
        design("mdg00usr.mek", "Mad Dog Prime");
        design("nva00usr.mek", "Nova Prime");
        answer = platform::vbOK;
        program = std::make_unique<app::Program>();
    }
    void TearDown() override
    {
        program.reset();
        GarageTest::TearDown();
    }

    std::unique_ptr<app::Program> program;
};

}  // namespace

TEST_F(StartTest, SplashHandsOverToGarageAndTheHelpMenuReturnsToIt)
{
    garage::Garage& Garage = program->Garage;
    splash::opener& opener = program->opener;
    help::direction& direction = program->direction;
    about::About& About = program->About;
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
    EXPECT_TRUE(boxes.empty());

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
