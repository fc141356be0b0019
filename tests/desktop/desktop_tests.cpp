// The windows on a real desktop: an X server (Xvfb, 1024 x 740) with the
// openbox window manager, real clicks and keys. What the offscreen tests
// cannot see: window frames, owners and stacking, close requests from the
// window manager, what is drawn on the screen, the keyboard focus, fonts.
#include "app/program.h"
#include "garagefixture.h"
#include "platform/twips.h"
#include "resources/resources.h"
#include "splash/opener.h"
#include "stubmain.h"
#include "xdesk.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <csignal>
#include <functional>

namespace {

using testsupport::GarageTest;

float held(double twips) { return platform::toTwips(platform::toPixels(static_cast<float>(twips))); }

// The program's windows on a fixture folder, the main window shown as the
// splash shows it; the screen's own size, not a stand-in.
class DesktopTest : public GarageTest {
protected:
    void SetUp() override
    {
        GarageTest::SetUp();
        platform::setSystemMetric(platform::SM_CXFULLSCREEN, -1);
        platform::setSystemMetric(platform::SM_CYFULLSCREEN, -1);
        answer = platform::vbOK;
        program = std::make_unique<app::Program>();
    }
    void TearDown() override
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GarageTest::TearDown();
    }

    garage::Garage& g() { return program->Garage; }

    // Shows the main window and waits until the window manager has framed it.
    void showMain()
    {
        g().Show();
        ASSERT_TRUE(xdesk::waitFor([&] { return framed(g().window()); }));
        xdesk::settle(200);
    }
    static bool framed(const QWidget* w)
    {
        return w && w->isVisible() && w->frameGeometry() != w->geometry() && w->windowHandle()->isExposed();
    }
    // Opens the help window (0) or the About box (1) from the Help menu.
    QWidget* openSmall(int topic)
    {
        g().topic_Click(topic);
        QWidget* w = topic == 0 ? program->direction.window() : program->About.window();
        EXPECT_TRUE(xdesk::waitFor([&] { return framed(w); }));
        xdesk::settle(200);
        return w;
    }

    std::unique_ptr<app::Program> program;
};

// ---------------------------------------------------------------------------
// Owned windows

struct SmallWindowCase {
    const char* name;
    int topic;
};

class OwnedWindow : public DesktopTest, public ::testing::WithParamInterface<SmallWindowCase> {};

TEST_P(OwnedWindow, StaysAboveTheDisabledMainWindowWhateverIsClicked)
{
    designs({"drw00usr.mek", "frm00usr.mek", "grg00usr.mek", "hlb00usr.mek", "jnr00usr.mek", "jnr01usr.mek"});
    showMain();
    QWidget* main = g().window();
    QWidget* small = openSmall(GetParam().topic);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->frameGeometry().topLeft(), main->frameGeometry().topLeft()) << "placed on the main window's corner";
    ASSERT_TRUE(xdesk::above(small, main));
    ASSERT_FALSE(g().Enabled());

    // A row of the fifth bay, right of the small window, then the main
    // window's title bar.
    platform::ListBox& list = g().list2[4];
    ASSERT_GT(list.viewport()->mapToGlobal(list.rowRect(1).center()).x(), small->frameGeometry().right());
    xdesk::click(list.viewport(), list.rowRect(1).center());
    xdesk::settle();
    xdesk::clickAt(QPoint(main->frameGeometry().right() - 40, main->frameGeometry().top() + (main->geometry().top() - main->frameGeometry().top()) / 2));
    xdesk::settle();

    EXPECT_TRUE(xdesk::above(small, main)) << "the main window came over its small window";
    EXPECT_TRUE(small->isVisible());
    EXPECT_FALSE(g().Enabled());
    EXPECT_TRUE(app::selectedfile.isEmpty()) << "the disabled main window took the click";
    EXPECT_EQ(list.ListIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Desktop, OwnedWindow,
                         ::testing::Values(SmallWindowCase{"Help", 0}, SmallWindowCase{"About", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopTest, MessageBoxBelongsToTheMainWindow)
{
    design("frm00usr.mek");
    showMain();
    platform::setMessageBoxHandler({});
    QMessageBox* seen = nullptr;
    QTimer::singleShot(300, [&] {
        seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!seen) return;
        EXPECT_EQ(seen->windowHandle()->transientParent(), g().window()->windowHandle());
        EXPECT_TRUE(xdesk::above(seen, g().window()));
        seen->button(QMessageBox::No)->click();
    });
    app::selectedfile = QStringLiteral("frm00usr.mek");
    g().Command6_Click();
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"frm00usr.mek"});
}

// ---------------------------------------------------------------------------
// Close requests and menus

TEST_F(DesktopTest, DisabledMainWindowRefusesToCloseUntilDone)
{
    design("frm00usr.mek");
    showMain();
    openSmall(0);
    xdesk::requestClose(g().window());
    xdesk::settle(500);
    EXPECT_TRUE(g().Loaded());
    EXPECT_TRUE(g().Visible());
    EXPECT_EQ(ended, 0);

    xdesk::click(program->direction.Command1.widget());
    ASSERT_TRUE(xdesk::waitFor([&] { return g().Enabled() && !program->direction.Loaded(); }));
    xdesk::requestClose(g().window());
    EXPECT_TRUE(xdesk::waitFor([&] { return !g().Loaded(); }));
    EXPECT_EQ(ended, 1);
}

TEST_F(DesktopTest, HelpInMoveModeGivesTheMenusBackDisabledAndAClosePutsTheDesignBack)
{
    designs({"frm00usr.mek", "frm01usr.mek", "frm02usr.mek"});
    const std::multiset<std::string> before = folderContents();
    showMain();
    xdesk::click(g().list2[0].viewport(), g().list2[0].rowRect(1).center());
    ASSERT_TRUE(xdesk::waitFor([&] { return app::selectedfile == "frm01usr.mek"; }));
    xdesk::click(g().Command2.widget());
    ASSERT_TRUE(xdesk::waitFor([&] { return g().movemode == 1; }));

    openSmall(0);
    xdesk::click(program->direction.Command1.widget());
    ASSERT_TRUE(xdesk::waitFor([&] { return g().Enabled(); }));
    EXPECT_FALSE(g().file.action()->isEnabled());
    EXPECT_FALSE(g().view.action()->isEnabled());
    EXPECT_TRUE(g().help.action()->isEnabled());
    EXPECT_FALSE(g().Command5.widget()->isEnabled());
    EXPECT_TRUE(g().list2[0].widget()->isEnabled());

    // File does not open.
    xdesk::click(g().menuBar(), g().menuBar()->actionGeometry(g().file.action()).center());
    xdesk::settle();
    EXPECT_FALSE(g().file.menu()->isVisible());
    EXPECT_EQ(g().movemode, 1);

    // The window manager's close ends the program with the design back in place.
    xdesk::requestClose(g().window());
    ASSERT_TRUE(xdesk::waitFor([&] { return !g().Loaded(); }));
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek", "frm02usr.mek"}));
    EXPECT_EQ(folderContents(), before);
}

// Every way the program ends with a Move pending gives the parked design its
// name back: File, Exit (out of reach in move mode, but called all the same)
// and the end of the session (SIGTERM).
struct EndCase {
    const char* name;
    std::function<void(garage::Garage&)> end;
};

class EndWithMovePending : public DesktopTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndWithMovePending, PutsTheParkedDesignBack)
{
    designs({"frm00usr.mek", "frm01usr.mek"});
    const std::multiset<std::string> before = folderContents();
    showMain();
    xdesk::click(g().list2[0].viewport(), g().list2[0].rowRect(0).center());
    ASSERT_TRUE(xdesk::waitFor([&] { return app::selectedfile == "frm00usr.mek"; }));
    g().Command2_Click();
    ASSERT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.xxx", "frm01usr.mek"}));
    GetParam().end(g());
    ASSERT_TRUE(xdesk::waitFor([&] { return !g().Loaded(); }));
    EXPECT_GE(ended, 1);
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek"}));
    EXPECT_EQ(folderContents(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, EndWithMovePending,
    ::testing::Values(EndCase{"Exit", [](garage::Garage& g) { g.exit_Click(); }},
                      EndCase{"Sigterm",
                              [](garage::Garage&) {
                                  platform::endOnTerminationSignals();
                                  ::raise(SIGTERM);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Frames: the main window's sizes and places are outer ones

TEST_F(DesktopTest, FirstWindowIsOuterSizedAndLaidOutForItsOuterSize)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 740));
    std::vector<std::pair<float, float>> layouts;
    auto layout = g().Resize;
    g().Resize = [&] {
        layouts.emplace_back(g().Width(), g().Height());
        layout();
    };
    showMain();
    QWidget* w = g().window();
    // 1024 x 0.65 x 15 and 740 x 0.7 x 15 twips, at 5 twips from the corner.
    EXPECT_EQ(w->frameGeometry(), QRect(0, 0, 666, 518));
    EXPECT_EQ(g().Width(), 9990.0f);
    EXPECT_EQ(g().Height(), 7770.0f);
    EXPECT_EQ(g().Left(), 0.0f);
    EXPECT_EQ(g().Top(), 0.0f);
    ASSERT_FALSE(layouts.empty());
    EXPECT_EQ(layouts.front(), std::make_pair(9990.0f, 7770.0f)) << "the first layout took another size";

    const auto snapshot = [&] {
        std::vector<QRect> rects;
        for (const platform::Control* c : std::initializer_list<const platform::Control*>{
                 &g().Command5, &g().Command1, &g().Command6, &g().Commdetail, &g().Command2})
            rects.push_back(c->widget()->geometry());
        for (int i = 0; i < garage::kBays; ++i) {
            rects.push_back(g().Label1[i].widget()->geometry());
            rects.push_back(g().List1[i].widget()->geometry());
        }
        return rects;
    };
    const std::vector<QRect> first = snapshot();
    g().setWidth(8000);
    g().setHeight(6000);
    ASSERT_TRUE(xdesk::waitFor([&] { return w->frameGeometry().size() == QSize(533, 400); }));
    ASSERT_NE(snapshot(), first);
    g().setWidth(9990);
    g().setHeight(7770);
    ASSERT_TRUE(xdesk::waitFor([&] { return w->frameGeometry().size() == QSize(666, 518); }));
    xdesk::settle(200);
    EXPECT_EQ(snapshot(), first) << "a resize to the first size gave another layout";

    // Maximised: laid out for the maximised outer size.
    w->showMaximized();
    ASSERT_TRUE(xdesk::waitFor([&] { return w->isMaximized() && w->frameGeometry().width() > 666; }));
    xdesk::settle(500);
    const float W = g().Width(), H = g().Height();
    EXPECT_EQ(W, platform::toTwips(w->frameGeometry().width()));
    EXPECT_EQ(H, platform::toTwips(w->frameGeometry().height()));
    EXPECT_EQ(g().Command1.Left(), held(0.28 * W));
    EXPECT_EQ(g().Command1.Width(), held(0.43 * W));
    EXPECT_EQ(g().Command1.Top(), held(0.82 * H));
    EXPECT_EQ(g().List1[14].Height(), held(0.17 * H));
}

TEST_F(DesktopTest, ScreenBelowTheMinimumGivesTheMinimumWithTheTitleBarOnScreen)
{
    platform::setSystemMetric(platform::SM_CXFULLSCREEN, 470);
    platform::setSystemMetric(platform::SM_CYFULLSCREEN, 460);
    showMain();
    QWidget* w = g().window();
    ASSERT_TRUE(xdesk::waitFor([&] { return w->frameGeometry().size() == QSize(309, 326); }));
    EXPECT_EQ(g().Width(), 4635.0f);
    EXPECT_EQ(g().Height(), 4890.0f);
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(w->geometry().top(), 0) << "the title bar is off the screen";
}

// ---------------------------------------------------------------------------
// The splash's last frame is on the screen while the main window loads

TEST(DesktopSplash, LastFrameIsDrawnWhileTheMainWindowLoads)
{
    platform::setEndProgramHandler([] {});
    testsupport::StubMain main;
    splash::opener opener(main);
    main.splash = &opener;
    QImage seen;
    main.onLoad = [&] {
        // What the screen shows now, while the load holds the event loop.
        const QPoint at = opener.Picture1[0].widget()->mapToGlobal(QPoint(0, 0));
        seen = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 160, 100).toImage().convertToFormat(QImage::Format_RGB32);
    };
    opener.Show();
    ASSERT_TRUE(xdesk::waitFor([&] { return main.loads == 1; }, 6000));
    const QImage frame1 = resources::frame(1).convertToFormat(QImage::Format_RGB32);
    const QImage frame19 = resources::frame(19).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(seen.size(), frame1.size());
    EXPECT_TRUE(seen == frame1) << (seen == frame19 ? "frame 19 is still on the screen" : "another picture is on the screen");
    main.Unload();
    platform::setEndProgramHandler({});
}

// ---------------------------------------------------------------------------
// The help window's keyboard

TEST_F(DesktopTest, TabLeavesTheHelpTextForDoneAndShiftTabComesBack)
{
    showMain();
    openSmall(0);
    help::direction& d = program->direction;
    QWidget* text = d.Text1.widget();
    const QString stored = d.Text1.Text();
    ASSERT_TRUE(xdesk::waitFor([&] { return QApplication::focusWidget() == text; }));
    xdesk::key(QStringLiteral("Tab"));
    EXPECT_TRUE(xdesk::waitFor([&] { return QApplication::focusWidget() == d.Command1.widget(); }));
    xdesk::key(QStringLiteral("shift+Tab"));
    EXPECT_TRUE(xdesk::waitFor([&] { return QApplication::focusWidget() == text; }));
    EXPECT_EQ(d.Text1.Text(), stored) << "Tab went into the text";
    const auto* edit = static_cast<const QPlainTextEdit*>(text);
    EXPECT_DOUBLE_EQ(edit->tabStopDistance(), 8 * QFontMetricsF(edit->font()).averageCharWidth());
}

// ---------------------------------------------------------------------------
// A bay's scroll bar, drawn by its list, under real clicks

TEST_F(DesktopTest, ClicksOnABaysScrollBarScrollItAndSelectNothing)
{
    for (int n = 0; n < 30; ++n) design("frm" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "usr.mek");
    showMain();
    platform::ListBox& list = g().list2[0];
    ASSERT_TRUE(list.Visible());
    ASSERT_TRUE(list.scrollBarShown());
    QScrollBar* bar = list.scrollBar();
    const QRect r = bar->geometry();
    const QPoint downArrow(r.center().x(), r.bottom() - 3);
    xdesk::click(list.viewport(), downArrow);
    ASSERT_TRUE(xdesk::waitFor([&] { return bar->value() == 1; }));
    xdesk::click(list.viewport(), downArrow - QPoint(0, 2));  // the pointer must move for xdotool's --sync
    ASSERT_TRUE(xdesk::waitFor([&] { return bar->value() == 2; }));
    xdesk::settle(100);
    EXPECT_EQ(list.rowRect(2).top(), list.rowRect(0).top() + 2 * list.rowRect(0).height());
    EXPECT_TRUE(list.viewport()->rect().contains(list.rowRect(2)));
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(app::selectedfile.isEmpty()) << "a click on the bar reached the bay as a mouse-up";
    // What the screen shows there is the bar as it draws itself.
    const QImage screen = g().window()->screen()->grabWindow(0).toImage();
    const QImage shown = screen.copy(QRect(list.viewport()->mapToGlobal(r.topLeft()), r.size()));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// ---------------------------------------------------------------------------
// The details window: placed on the main window, every row and value fits

TEST_F(DesktopTest, DetailsWindowShowsEveryRowAndValueInItsBox)
{
    mekfixture::Design d;
    d.tons = d.engine = d.jumpjets = d.heatsinks2 = d.weapons = d.ammo = 255;
    for (mekfixture::Location& l : d.loc) l = {255, 255, std::vector<std::uint16_t>(12, 2708), {}};
    for (const auto l : {mekfixture::Head, mekfixture::LeftLeg, mekfixture::RightLeg}) d.loc[l].slots.resize(6);
    d.name = "Widest";
    mekfixture::writeDesign(folder / "drw00usr.mek", d);
    showMain();
    const QPoint corner = g().window()->frameGeometry().topLeft();
    xdesk::click(g().list2[0].viewport(), g().list2[0].rowRect(0).center());
    ASSERT_TRUE(xdesk::waitFor([&] { return app::selectedfile == "drw00usr.mek"; }));
    xdesk::click(g().Commdetail.widget());
    details::Form1& f = program->Form1;
    ASSERT_TRUE(xdesk::waitFor([&] { return framed(f.window()); }));
    xdesk::settle(200);
    EXPECT_EQ(f.window()->frameGeometry().topLeft(), corner);
    EXPECT_FALSE(g().Visible());

    for (const platform::Label* label : {&f.lhb, &f.lltb, &f.lrtb, &f.lctb, &f.hslabel, &f.englabel, &f.labelrt, &f.Label4}) {
        const auto* w = static_cast<const QLabel*>(label->widget());
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(label->Caption()), w->contentsRect().width()) << label->Caption().toStdString();
    }
    for (const platform::ListBox* list : {&f.Headlist, &f.Rtorsolist, &f.Ctorsolist, &f.Ltorsolist, &f.Rarmlist,
                                          &f.Larmlist, &f.Rleglist, &f.Lleglist}) {
        EXPECT_FALSE(list->scrollBarShown()) << list->List(0).toStdString();
        for (int row = 0; row < list->ListCount(); ++row)
            EXPECT_TRUE(list->viewport()->rect().contains(list->rowRect(row))) << "row " << row;
    }
    xdesk::click(f.Command1.widget());
    EXPECT_TRUE(xdesk::waitFor([&] { return g().Visible() && !f.Loaded(); }));
}

}  // namespace
