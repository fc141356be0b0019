// The splash: its window and frames, the 59-tick run and its hand-over to the
// main window, the main window's unloading of it from inside the tick, and
// input that must change nothing.
#include "splash/opener.h"
#include "stubmain.h"

#include "platform/system.h"
#include "resources/resources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testsupport::StubMain;

namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setEndProgramHandler([this] { ++ended; });
        main.splash = &splash;
        // The test delivers the ticks itself; the running timer's own events,
        // which any processing of events may let through, are held back.
        wiredTick = splash.Timer2.Tick;
        splash.Timer2.Tick = {};
        splash.Show();
    }
    void TearDown() override { platform::setEndProgramHandler({}); }

    // One timer event, delivered the way the platform delivers it: as one of
    // the splash's own handlers.
    void tick() { splash.dispatch(wiredTick); }

    StubMain main;
    splash::opener splash{main};
    std::function<void()> wiredTick;
    int ended = 0;
};

// The Part's run of 59 ticks: ticks first..last show frames from `frame` on,
// one further per tick, and leave passcount at `passcount`.
struct TickRun {
    int first, last;
    int frame;
    int passcount;
};
const TickRun kTickRuns[] = {
    {1, 1, 0, 0},    // frame 0 again
    {2, 20, 1, 0},   // frames 1..19
    {21, 21, 1, 1},  // wrapped to 1
    {22, 39, 2, 1},  // frames 2..19
    {40, 40, 1, 2},  // wrapped to 1
    {41, 58, 2, 2},  // frames 2..19
    {59, 59, 1, 3},  // wrapped to 1; the timer stops and the main window shows
};

}  // namespace

TEST_F(SplashTest, WindowIsFramelessAtItsPlaceWithTheBackgroundUnscaled)
{
    EXPECT_EQ(splash.Caption(), "Form2");
    const Qt::WindowFlags flags = splash.window()->windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_FALSE(flags & Qt::WindowTitleHint);
    EXPECT_FLOAT_EQ(splash.Left(), 2370);
    EXPECT_FLOAT_EQ(splash.Top(), 2310);
    EXPECT_FLOAT_EQ(splash.Width(), 5940);
    EXPECT_FLOAT_EQ(splash.Height(), 4485);
    EXPECT_EQ(splash.window()->size(), QSize(396, 299));

    const QImage background = resources::splashBackground();
    ASSERT_EQ(background.size(), QSize(400, 300));
    EXPECT_EQ(splash.Picture().toImage().convertToFormat(QImage::Format_RGB32), background.convertToFormat(QImage::Format_RGB32));

    // What the window shows: the background from its top-left corner, cut at
    // the right and bottom, with frame 0 over its top-left 160 x 100 pixels.
    const QImage shown = splash.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(396, 299));
    const QImage frame0 = resources::frame(0).convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(160, 0), QPoint(200, 150), QPoint(395, 298), QPoint(0, 100), QPoint(300, 20)})
        EXPECT_EQ(shown.pixel(p), background.pixel(p)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(0, 0), QPoint(80, 50), QPoint(159, 99), QPoint(5, 90)})
        EXPECT_EQ(shown.pixel(p), frame0.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(SplashTest, TwentyBoxesShareOnePlaceEachHoldingItsFrame)
{
    for (int i = 0; i < splash::kFrames; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        const auto& box = splash.Picture1[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(box.Left(), 0);
        EXPECT_FLOAT_EQ(box.Top(), 0);
        EXPECT_FLOAT_EQ(box.Width(), 2400);
        EXPECT_FLOAT_EQ(box.Height(), 1500);
        EXPECT_EQ(box.Visible(), i == 0);
        EXPECT_EQ(box.Picture().cacheKey(), splash.framePicture(i).cacheKey());
        EXPECT_EQ(box.Picture().toImage().convertToFormat(QImage::Format_RGB32), resources::frame(i).convertToFormat(QImage::Format_RGB32));
        // The frames differ from each other, so the tick table below tells them apart.
        if (i > 0) {
            EXPECT_NE(splash.framePicture(i).toImage(), splash.framePicture(i - 1).toImage());
        }
    }
    EXPECT_TRUE(splash.Timer2.Enabled());
    EXPECT_EQ(splash.Timer2.Interval(), 30);
    EXPECT_TRUE(wiredTick);  // the window wires its tick handler itself
    EXPECT_EQ(splash.framenum, 0);
    EXPECT_EQ(splash.passcount, 0);
}

TEST_F(SplashTest, FiftyNineTicksShowTheFramesInTheirOrderAndHandOverOnce)
{
    int tickNumber = 0;
    for (const TickRun& run : kTickRuns) {
        for (int t = run.first; t <= run.last; ++t) {
            SCOPED_TRACE("tick " + std::to_string(t));
            ASSERT_EQ(++tickNumber, t);
            EXPECT_EQ(main.loads, 0);
            EXPECT_TRUE(splash.Timer2.Enabled());
            const int expected = run.frame + (t - run.first);
            if (t < 59) {
                tick();
                EXPECT_EQ(splash.Picture1[0].Picture().cacheKey(), splash.framePicture(expected).cacheKey()) << "frame " << expected;
                EXPECT_EQ(splash.passcount, run.passcount);
            } else {
                // The last tick: frame 1 is on show while the main window loads.
                int shownAtLoad = -1;
                main.onLoad = [&] {
                    for (int i = 0; i < splash::kFrames; ++i)
                        if (splash.Picture1[0].Picture().cacheKey() == splash.framePicture(i).cacheKey()) shownAtLoad = i;
                };
                tick();
                EXPECT_EQ(shownAtLoad, expected);
            }
        }
    }
    EXPECT_EQ(tickNumber, 59);
    EXPECT_EQ(main.loads, 1);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(splash.framenum, 2);
    EXPECT_EQ(splash.passcount, 3);
    EXPECT_FALSE(splash.Loaded());
    EXPECT_EQ(ended, 0);
}

TEST_F(SplashTest, TimerIsStoppedAndSplashStillShownWhenTheMainWindowLoads)
{
    bool timerRunning = true, splashLoaded = false, splashVisible = false, mainVisible = true;
    main.onLoad = [&] {
        timerRunning = splash.Timer2.Enabled();
        splashLoaded = splash.Loaded();
        splashVisible = splash.Visible();
        mainVisible = main.Visible();
    };
    for (int t = 0; t < 59; ++t) tick();
    EXPECT_FALSE(timerRunning);
    EXPECT_TRUE(splashLoaded);
    EXPECT_TRUE(splashVisible);
    EXPECT_FALSE(mainVisible);  // visible only once its load handler has finished
    EXPECT_TRUE(main.Visible());
}

TEST_F(SplashTest, UnloadFromInsideTheTickIsDeferredAndLaterUnloadsAreHarmless)
{
    QPointer<QWidget> window = splash.window();
    for (int t = 0; t < 59; ++t) tick();
    EXPECT_FALSE(splash.Loaded());
    ASSERT_FALSE(window.isNull());  // the tick was still running: deleted later
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    for (int i = 0; i < splash::kFrames; ++i) EXPECT_TRUE(splash.framePicture(i).isNull()) << "frame " << i << " kept";

    main.rebuild();
    splash.Unload();
    EXPECT_FALSE(splash.Loaded());
    EXPECT_EQ(main.loads, 2);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(ended, 0);
}

TEST_F(SplashTest, RealTimerRunsFiftyNineTicksThenHandsOver)
{
    int ticks = 0;
    splash.Timer2.Tick = [&] {
        ++ticks;
        wiredTick();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.loads > 0; }, 20000));
    QTest::qWait(200);  // no further tick arrives, and the window's deletion runs
    EXPECT_EQ(ticks, 59);
    EXPECT_EQ(main.loads, 1);
    EXPECT_FALSE(splash.Loaded());
    EXPECT_TRUE(main.Visible());
}

TEST_F(SplashTest, ClicksKeysAndCloseRequestsChangeNothing)
{
    for (int t = 0; t < 10; ++t) tick();
    const qint64 shown = splash.Picture1[0].Picture().cacheKey();

    QWidget* window = splash.window();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseClick(splash.Picture1[0].widget(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseDClick(window, Qt::RightButton, {}, QPoint(250, 250));
    for (QWidget* target : {window, splash.Picture1[0].widget()})
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F4})
            QTest::keyClick(target, key, key == Qt::Key_F4 ? Qt::AltModifier : Qt::NoModifier);
    EXPECT_FALSE(window->close());  // the window system's close request is refused
    QCoreApplication::processEvents();

    EXPECT_TRUE(splash.Loaded());
    EXPECT_TRUE(splash.Visible());
    EXPECT_TRUE(splash.Timer2.Enabled());
    EXPECT_EQ(splash.framenum, 10);
    EXPECT_EQ(splash.passcount, 0);
    EXPECT_EQ(splash.Picture1[0].Picture().cacheKey(), shown);
    EXPECT_EQ(main.loads, 0);
    EXPECT_EQ(ended, 0);

    for (int t = 10; t < 59; ++t) tick();
    EXPECT_EQ(main.loads, 1);
    EXPECT_FALSE(splash.Loaded());
}
