// The help window and the About box: their designs, the help text, placing at
// the main window's corner, and the way back that enables the main window.
#include "about/about.h"
#include "help/direction.h"
#include "stubmain.h"

#include "platform/system.h"
#include "platform/twips.h"
#include "resources/resources.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using testsupport::StubMain;

namespace {

QRect pixels(float left, float top, float width, float height)
{
    return {platform::toPixels(left), platform::toPixels(top), platform::toPixels(width), platform::toPixels(height)};
}

// The widget that Tab moves the focus to from `w`.
QWidget* nextTabStop(QWidget* w)
{
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if ((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(w->window()) && n->isEnabled() && !n->focusProxy()) return n;
    return nullptr;
}

class SmallWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setEndProgramHandler([this] { ++ended; });
        main.Show();
    }
    void TearDown() override { platform::setEndProgramHandler({}); }

    // What the main window's Help menu does: show the window, then disable itself.
    void open(platform::Form& window)
    {
        window.Show();
        main.setEnabled(false);
    }

    StubMain main;
    help::direction direction{main};
    about::About About{main};
    int ended = 0;
};

// ---------------------------------------------------------------------------
// Both windows: placing and the way back

struct WindowCase {
    const char* name;
    std::function<platform::Form&(SmallWindowTest&)> window;
    std::function<platform::CommandButton&(platform::Form&)> button;
};

class BothWindows : public SmallWindowTest, public ::testing::WithParamInterface<WindowCase> {
public:
    platform::Form& window() { return GetParam().window(*this); }
    platform::CommandButton& button() { return GetParam().button(window()); }
    help::direction& help() { return direction; }
    about::About& about() { return About; }
};

const WindowCase kWindows[] = {
    {"Help", [](SmallWindowTest& t) -> platform::Form& { return static_cast<BothWindows&>(t).help(); },
     [](platform::Form& f) -> platform::CommandButton& { return static_cast<help::direction&>(f).Command1; }},
    {"About", [](SmallWindowTest& t) -> platform::Form& { return static_cast<BothWindows&>(t).about(); },
     [](platform::Form& f) -> platform::CommandButton& { return static_cast<about::About&>(f).Command1; }},
};

// Main window corners in twips, some putting the small window partly off the screen.
struct Corner {
    float left, top;
};
const Corner kCorners[] = {{0, 0}, {4500, 3000}, {14250, 10500}, {-1500, -600}};

TEST_P(BothWindows, OpensOnTheMovedMainWindowsTopLeftCorner)
{
    for (const Corner& c : kCorners) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        main.setLeft(c.left);
        main.setTop(c.top);
        open(window());
        EXPECT_FLOAT_EQ(window().Left(), main.Left());
        EXPECT_FLOAT_EQ(window().Top(), main.Top());
        EXPECT_FLOAT_EQ(window().Left(), c.left);
        EXPECT_FLOAT_EQ(window().Top(), c.top);
        QTest::mouseClick(button().widget(), Qt::LeftButton);
        EXPECT_FALSE(window().Loaded());
    }
}

TEST_P(BothWindows, MainWindowIsDisabledWhileOpenAndEnabledByTheButton)
{
    open(window());
    EXPECT_TRUE(window().Visible());
    EXPECT_FALSE(main.Enabled());
    EXPECT_TRUE(window().Enabled());
    QTest::mouseClick(button().widget(), Qt::LeftButton);
    EXPECT_TRUE(main.Enabled());
    EXPECT_FALSE(window().Loaded());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(ended, 0);
}

TEST_P(BothWindows, CloseRequestActsAsTheButton)
{
    open(window());
    window().window()->close();
    EXPECT_TRUE(main.Enabled());
    EXPECT_FALSE(window().Loaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // and it opens again as before
    open(window());
    EXPECT_TRUE(window().Visible());
    EXPECT_FALSE(main.Enabled());
}

TEST_P(BothWindows, HasNoCloseBoxAndATitleWithTheCaption)
{
    open(window());
    const Qt::WindowFlags flags = window().window()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(window().window()->windowIcon().isNull());
    auto* b = qobject_cast<QPushButton*>(button().widget());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
}

TEST_P(BothWindows, ResizingMovesNoControl)
{
    open(window());
    std::vector<QRect> before;
    for (QWidget* w : window().client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) before.push_back(w->geometry());
    ASSERT_FALSE(before.empty());
    for (const QSize size : {QSize(700, 600), QSize(120, 90)}) {
        window().window()->resize(size);
        std::vector<QRect> after;
        for (QWidget* w : window().client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) after.push_back(w->geometry());
        EXPECT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(SmallWindows, BothWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Help window

// Lines 1..38 of the help text: indent and text.
struct HelpLine {
    int line;
    const char* indent;
    const char* text;
};
const char* const kNone = "";
const char* const kTab = "\t";
const char* const k5 = "     ";
const char* const k16 = "                ";
const char* const k20 = "                    ";
const char* const k21 = "                     ";
const HelpLine kHelpLines[] = {
    {1, kNone, "Tolvane Help"},
    {2, kNone, ""},
    {3, kNone, "Functions:"},
    {4, kNone, "1)  Optimize Mek folder. Corrects improperly numbered mek files that would cause "},
    {5, k5, "problelms such as inaccesable mechs at game time."},
    {6, kNone, "2)  Viewing of your entire collection of mechs either by mech name or file name."},
    {7, kNone, "3)  Viewing of opponent mechs from the previouse game."},
    {8, kNone, "4)  Copying of opponent mechs into your own mech collection."},
    {9, kNone, "5)  Views mech construction details of opponent mechs and your own mechs."},
    {10, kNone, "6)  Deletes unwanted mechs."},
    {11, kNone, "7)  Allows rearanging of mechs on your list to put your favorite mechs first. (No more "},
    {12, k5, "scrolling through mechs at game time to get to your favorites.)"},
    {13, kNone, "8)  Detects some cheats. (cheat paramaters show in red)"},
    {14, kTab, "a)  Extra critical slots"},
    {15, k20, "(note: mechs created with a mech editor may   have extra critical slots that "},
    {16, k21, "will show up but if they are not used, then they are not a cheat. "},
    {17, kTab, "b)  Extra armor"},
    {18, kTab, "c)  Extra engines"},
    {19, kTab, "d)  Extra Jump Jets"},
    {20, kNone, ""},
    {21, kNone, ""},
    {22, kNone, "How To Optimize Mek Folder:"},
    {23, kTab, "Click on the Optimize Mek Folder button. This can be done anytime. You cant "},
    {24, k16, "do it to many times."},
    {25, kNone, "How to Copy Opponent Mechs:"},
    {26, kTab, "Click on view opponent mechs. Then Select an opponent mech from the list. "},
    {27, k16, "Then click on add to my mechs."},
    {28, kTab, "You will be taken back to the view of your mechs so that you can arange it in "},
    {29, k16, "the list where you want it."},
    {30, kNone, "How to view mech configuration details:"},
    {31, kTab, "Select a mech while viewing either your mechs or opponent mechs and then "},
    {32, k16, "click details."},
    {33, kNone, "How to arrange the order of your mechs:"},
    {34, kTab, "Select a mech by clicking on it then click the move button. Then click the "},
    {35, k16, "place on the list where you want that mech to move to."},
    {36, kNone, ""},
    {37, kNone, ""},
    {38, kNone, "Please report any bugs."},
};

TEST_F(SmallWindowTest, HelpTextIsTheStoredTextByteForByte)
{
    open(direction);
    const QString text = direction.Text1.Text();
    EXPECT_EQ(text.toUtf8(), resources::helpText().toUtf8());
    ASSERT_TRUE(text.endsWith('\n'));
    const QStringList lines = text.left(text.size() - 1).split('\n');
    ASSERT_EQ(lines.size(), 42);
    for (const HelpLine& l : kHelpLines)
        EXPECT_EQ(lines[l.line - 1].toStdString(), std::string(l.indent) + l.text) << "line " << l.line;
    for (int i = 38; i < 42; ++i) EXPECT_FALSE(lines[i].trimmed().isEmpty()) << "contact line " << i + 1;
}

TEST_F(SmallWindowTest, HelpWindowDesign)
{
    open(direction);
    EXPECT_EQ(direction.Caption(), "Tolvane Help");
    EXPECT_EQ(direction.client()->size(), QSize(457, 268));
    EXPECT_EQ(platform::fromQColor(direction.client()->palette().color(QPalette::Window)), 0x00C0C0C0u);

    EXPECT_EQ(direction.Text1.widget()->geometry(), pixels(120, 120, 6615, 3135));
    EXPECT_EQ(direction.Text1.BackColor(), 0x00C0C0C0u);
    EXPECT_EQ(direction.Text1.ForeColor(), 0x00000000u);
    EXPECT_EQ(direction.Text1.widget()->font(), QApplication::font());
    auto* box = qobject_cast<QPlainTextEdit*>(direction.Text1.widget());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);  // the text is longer than the box

    EXPECT_EQ(direction.Command1.Caption(), "Done");
    EXPECT_EQ(direction.Command1.widget()->geometry(), pixels(2880, 3480, 1215, 375));
    EXPECT_EQ(nextTabStop(direction.Text1.widget()), direction.Command1.widget());
}

TEST_F(SmallWindowTest, HelpTextHasTheFocusWhenTheWindowOpens)
{
    open(direction);
    QApplication::setActiveWindow(direction.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(direction.window()));
    EXPECT_EQ(QApplication::focusWidget(), direction.Text1.widget());
}

TEST_F(SmallWindowTest, TypedTextIsGoneAtTheNextOpening)
{
    open(direction);
    auto* box = qobject_cast<QPlainTextEdit*>(direction.Text1.widget());
    ASSERT_NE(box, nullptr);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "typed by the user");
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    EXPECT_TRUE(direction.Text1.Text().contains("typed by the user"));
    QTest::mouseClick(direction.Command1.widget(), Qt::LeftButton);

    open(direction);
    EXPECT_EQ(direction.Text1.Text(), resources::helpText());
    box = qobject_cast<QPlainTextEdit*>(direction.Text1.widget());
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

// ---------------------------------------------------------------------------
// About box

struct Place {
    const char* name;
    std::function<const platform::Control&(const about::About&)> control;
    float left, top, width, height;  // width 0: sized to its one-line text
    const char* text;                // checked when not null
};
const Place kAboutPlaces[] = {
    {"Picture1", [](const about::About& a) -> const platform::Control& { return a.Picture1; }, 120, 1080, 1230, 780, nullptr},
    {"Label8", [](const about::About& a) -> const platform::Control& { return a.Label8; }, 1560, 1080, 0, 0, "April 1997"},
    {"Label1", [](const about::About& a) -> const platform::Control& { return a.Label1; }, 1560, 1320, 0, 0, "Ordvale, Tolvane Version 0.02.0000 Beta"},
    {"Label2", [](const about::About& a) -> const platform::Control& { return a.Label2; }, 1560, 1560, 0, 0, "For Windows95"},
    {"Label6", [](const about::About& a) -> const platform::Control& { return a.Label6; }, 1560, 1800, 0, 0, nullptr},
    {"Label7", [](const about::About& a) -> const platform::Control& { return a.Label7; }, 1560, 2040, 0, 0, nullptr},
    {"Label9", [](const about::About& a) -> const platform::Control& { return a.Label9; }, 1545, 2250, 0, 0, nullptr},
    {"Label3", [](const about::About& a) -> const platform::Control& { return a.Label3; }, 1560, 2640, 0, 0, nullptr},
    {"Shape1", [](const about::About& a) -> const platform::Control& { return a.Shape1; }, 1560, 3000, 3495, 375, nullptr},
    {"Label4", [](const about::About& a) -> const platform::Control& { return a.Label4; }, 2160, 3000, 0, 0, nullptr},
    {"Line1", [](const about::About& a) -> const platform::Control& { return a.Line1; }, 0, 3600, 6000, 15, nullptr},
    {"Label5", [](const about::About& a) -> const platform::Control& { return a.Label5; }, 120, 3720, 3615, 1215, nullptr},
    {"Command1", [](const about::About& a) -> const platform::Control& { return a.Command1; }, 4920, 4200, 975, 375, "OK"},
    {"Line2", [](const about::About& a) -> const platform::Control& { return a.Line2; }, 0, 5040, 6000, 15, nullptr},
};

QString textOf(const platform::Control& c)
{
    if (auto* l = qobject_cast<QLabel*>(c.widget())) return l->text();
    if (auto* b = qobject_cast<QPushButton*>(c.widget())) return b->text();
    return {};
}

TEST_F(SmallWindowTest, AboutBoxDesign)
{
    open(About);
    EXPECT_EQ(About.Caption(), "About Tolvane Version 0.02.0000 Beta");
    EXPECT_EQ(About.client()->size(), QSize(418, 343));
    for (const Place& p : kAboutPlaces) {
        SCOPED_TRACE(p.name);
        const platform::Control& c = p.control(About);
        ASSERT_TRUE(c.exists());
        EXPECT_TRUE(c.Visible());
        if (p.width > 0) {
            EXPECT_EQ(c.widget()->geometry(), pixels(p.left, p.top, p.width, p.height));
        } else {
            EXPECT_EQ(c.widget()->pos(), pixels(p.left, p.top, 0, 0).topLeft());
            EXPECT_EQ(c.widget()->size(), c.widget()->sizeHint());  // sized to its text
            EXPECT_FALSE(textOf(c).contains('\n'));
            EXPECT_FALSE(textOf(c).isEmpty());
        }
        if (p.text) {
            EXPECT_EQ(textOf(c).toStdString(), p.text);
        }
    }

    const QFont dedication = About.Label4.widget()->font();
    EXPECT_EQ(dedication.family(), "MS Sans Serif");
    EXPECT_EQ(dedication.pointSizeF(), 12.0);
    EXPECT_TRUE(dedication.bold());
    EXPECT_EQ(About.Label1.widget()->font(), QApplication::font());
    // The dedication sits inside its frame.
    EXPECT_TRUE(About.Shape1.widget()->geometry().contains(About.Label4.widget()->geometry()));

    auto* warning = qobject_cast<QLabel*>(About.Label5.widget());
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->wordWrap());
    EXPECT_LE(warning->heightForWidth(warning->width()), warning->height());  // the paragraph fits its box

    auto* picture = qobject_cast<QLabel*>(About.Picture1.widget());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->frameShape(), QFrame::Box);
    EXPECT_EQ(picture->lineWidth(), 1);
    EXPECT_EQ(About.Picture1.Picture().toImage().convertToFormat(QImage::Format_RGB32),
              resources::aboutEmblem().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(nextTabStop(About.Picture1.widget()), About.Command1.widget());
}

TEST_F(SmallWindowTest, AboutBoxHasThePictureFocusedWhenItOpens)
{
    open(About);
    QApplication::setActiveWindow(About.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(About.window()));
    EXPECT_EQ(QApplication::focusWidget(), About.Picture1.widget());
}

TEST_F(SmallWindowTest, AboutBoxShowsTheSameContentAtEveryOpening)
{
    open(About);
    const QImage first = About.window()->grab().toImage();
    QTest::mouseClick(About.Command1.widget(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.setLeft(3000);
    open(About);
    const QImage second = About.window()->grab().toImage();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(first, second);
}

}  // namespace
