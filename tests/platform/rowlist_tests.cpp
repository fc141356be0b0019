// The list box on its own widget and the label's held-back caption, on the real
// widgets: a small form with two lists and two labels made from control designs,
// driven by mouse, keys and wheel, with its paint events counted and its pixels
// read from grabs.
#include "platform/forms.h"
#include "platform/system.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two lists and two labels on a form that loads with nothing in them.
class ListForm : public platform::Form {
public:
    ListForm() : Form({.caption = QStringLiteral("Lists"), .left = 300, .top = 300, .clientWidth = 5000, .clientHeight = 3000}) {}

    platform::ListBox list;    // about seven rows fit
    platform::ListBox other;
    platform::Label label;     // a fixed size
    platform::Label sized;     // takes the size of its text

protected:
    void createControls() override
    {
        list.create(*this, {.left = 120, .top = 120, .width = 1800, .height = 1200});
        other.create(*this, {.left = 2100, .top = 120, .width = 1800, .height = 1200});
        label.create(*this, {.caption = QStringLiteral("Heading"), .left = 120, .top = 1500, .width = 1800, .height = 255});
        sized.create(*this, {.caption = QStringLiteral("W"), .left = 120, .top = 1900, .width = 300, .height = 255, .autoSize = true});
    }
};

// Counts a widget's paint events and gathers the regions they paint.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;
    QRegion region;
    void reset()
    {
        paints = 0;
        region = {};
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            region |= static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

QStringList numbered(int n, const QString& stem = QStringLiteral("row"))
{
    QStringList rows;
    for (int i = 0; i < n; ++i) rows.push_back(QStringLiteral("%1 %2").arg(stem).arg(i));
    return rows;
}

QStringList rowsOf(const platform::ListBox& l)
{
    QStringList rows;
    for (int i = 0; i < l.ListCount(); ++i) rows.push_back(l.List(i));
    return rows;
}

// Lets the queued checks, the repaints they ask for and the scroll bar's
// changes run.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class RowListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setEndProgramHandler([this] { ++ended; });
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
        form.window()->activateWindow();
        (void)QTest::qWaitForWindowActive(form.window());
        QTest::qWait(20);
        settle();
    }
    void TearDown() override
    {
        form.Unload();
        platform::setEndProgramHandler({});
    }

    QWidget* lw() const { return form.list.widget(); }
    // Whole rows that fit in the list (which has a row).
    int fit() const { return lw()->contentsRect().height() / form.list.rowRect(0).height(); }
    // The rows' part of the list: inside the frame, left of a shown scroll bar.
    QRect rowArea(const platform::ListBox& l) const
    {
        QRect area = l.widget()->contentsRect();
        if (l.scrollBarShown()) area.setRight(l.scrollBar()->geometry().left() - 1);
        return area;
    }
    bool inView(int row) const { return rowArea(form.list).contains(form.list.rowRect(row)); }
    void fill(int n)
    {
        form.dispatch([&] { form.list.AddItems(numbered(n)); });
        settle();
    }
    // The list as on the screen now, and the colour its rows are filled with
    // when selected.
    QImage grabList() const { return lw()->grab().toImage(); }
    QColor highlight() const
    {
        const QPalette::ColorGroup g = lw()->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        return lw()->palette().color(g, QPalette::Highlight);
    }
    // A pixel of row `row` right of its text.
    QColor rowColour(const QImage& image, int row) const
    {
        const QRect r = form.list.rowRect(row);
        return image.pixelColor(r.right() - 2, r.center().y());
    }

    ListForm form;
    int ended = 0;
};

// ---------------------------------------------------------------------------
// Rows

TEST_F(RowListTest, AddItemInsertsAtItsIndexOrAppends)
{
    form.list.AddItems({QStringLiteral("b"), QStringLiteral("d")});
    form.list.AddItem(QStringLiteral("a"), 0);
    form.list.AddItem(QStringLiteral("c"), 2);
    form.list.AddItem(QStringLiteral("e"));
    form.list.AddItem(QStringLiteral("f"), 5);  // at the end, given as an index
    EXPECT_EQ(rowsOf(form.list), QStringList({"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(form.list.ListCount(), 6);
    EXPECT_EQ(form.list.List(-1), QString());
    EXPECT_EQ(form.list.List(6), QString());
    form.list.Clear();
    EXPECT_EQ(form.list.ListCount(), 0);
    EXPECT_EQ(form.list.List(0), QString());
    EXPECT_EQ(form.list.ListIndex(), -1);
    EXPECT_TRUE(rowsOf(form.other).isEmpty());  // the other list is its own
}

TEST_F(RowListTest, RowsArePlainTextOnScreenToo)
{
    const QString markup = QStringLiteral("<b>x</b>");
    form.list.AddItems({markup, QStringLiteral("&amp;")});
    settle();
    EXPECT_EQ(form.list.List(0), markup);
    EXPECT_EQ(form.list.List(1), QStringLiteral("&amp;"));
    // Drawn as markup, "<b>x</b>" would be one bold letter: its tags take
    // more room than that.
    const QImage image = grabList();
    const QRect r = form.list.rowRect(0);
    const QColor base = image.pixelColor(r.right() - 2, r.center().y());
    int rightmostInk = -1;
    for (int x = r.left(); x < r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (image.pixelColor(x, y) != base) rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk - r.left(), lw()->fontMetrics().horizontalAdvance(QStringLiteral("xx")) * 2);
}

TEST_F(RowListTest, ListIndexOutsideTheRowsSelectsNone)
{
    fill(5);
    for (int index : {5, 100, -2}) {
        form.list.setListIndex(2);
        form.list.setListIndex(index);
        EXPECT_EQ(form.list.ListIndex(), -1) << index;
    }
    form.list.setListIndex(4);
    EXPECT_EQ(form.list.ListIndex(), 4);
}

TEST_F(RowListTest, InsertingBeforeTheSelectedRowKeepsThatRowSelected)
{
    fill(5);
    form.list.setListIndex(2);
    form.list.AddItem(QStringLiteral("new"), 0);
    EXPECT_EQ(form.list.ListIndex(), 3);
    EXPECT_EQ(form.list.List(form.list.ListIndex()), QStringLiteral("row 2"));
    form.list.AddItem(QStringLiteral("after"), 4);  // after it: the index stays
    EXPECT_EQ(form.list.ListIndex(), 3);
    form.list.AddItem(QStringLiteral("at"), 3);  // at it: it moves down
    EXPECT_EQ(form.list.List(form.list.ListIndex()), QStringLiteral("row 2"));
}

// ---------------------------------------------------------------------------
// The one repaint after a handler's changes

// A bay refilled by a rebuild, most often with the rows it had.
struct SameRowsCase {
    const char* name;
    int rows;
    int selected;
};

class SameRows : public RowListTest, public ::testing::WithParamInterface<SameRowsCase> {};

TEST_P(SameRows, RefillPaintsNothing)
{
    const SameRowsCase& c = GetParam();
    fill(c.rows);
    form.list.setListIndex(c.selected);
    settle();
    PaintLog log(lw());
    std::unique_ptr<PaintLog> barLog;
    if (form.list.scrollBar()) barLog = std::make_unique<PaintLog>(form.list.scrollBar());
    form.dispatch([&] {
        form.list.Clear();
        form.list.AddItems(numbered(c.rows));
        form.list.setListIndex(c.selected);
    });
    settle();
    EXPECT_EQ(log.paints, 0);
    if (barLog) {
        EXPECT_EQ(barLog->paints, 0);
    }
    EXPECT_EQ(rowsOf(form.list), numbered(c.rows));
    EXPECT_EQ(form.list.ListIndex(), c.selected);
    if (c.selected >= 0) {
        EXPECT_TRUE(inView(c.selected));
    }
}

const SameRowsCase kSameRowsCases[] = {
    {"RowsThatFit", 5, 1},
    {"NoneSelected", 5, -1},
    {"ScrolledWithABar", 30, 25},
};

INSTANTIATE_TEST_SUITE_P(RowList, SameRows, ::testing::ValuesIn(kSameRowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowListTest, OneChangedRowRepaintsThatRowAlone)
{
    fill(5);
    PaintLog log(lw());
    QStringList changed = numbered(5);
    changed[2] = QStringLiteral("another row");
    form.dispatch([&] {
        form.list.Clear();
        form.list.AddItems(changed);
    });
    settle();
    EXPECT_GE(log.paints, 1);
    EXPECT_TRUE(log.region.contains(form.list.rowRect(2))) << log.region.boundingRect().y();
    for (int row : {0, 1, 3, 4}) EXPECT_FALSE(log.region.intersects(form.list.rowRect(row))) << row;
    EXPECT_EQ(form.list.List(2), QStringLiteral("another row"));
}

TEST_F(RowListTest, SelectionChangeRepaintsBothRowsAndShowsOnTheGrab)
{
    fill(5);
    form.list.setListIndex(0);
    settle();
    EXPECT_EQ(rowColour(grabList(), 0), highlight());
    PaintLog log(lw());
    form.dispatch([&] { form.list.setListIndex(3); });
    settle();
    EXPECT_GE(log.paints, 1);
    EXPECT_TRUE(log.region.contains(form.list.rowRect(0)));
    EXPECT_TRUE(log.region.contains(form.list.rowRect(3)));
    EXPECT_FALSE(log.region.intersects(form.list.rowRect(4)));
    // The image kept from before is not the one on the screen now.
    const QImage after = grabList();
    EXPECT_EQ(rowColour(after, 3), highlight());
    EXPECT_NE(rowColour(after, 0), highlight());
}

TEST_F(RowListTest, ChangedRowsShowOnTheGrabAfterTheHandler)
{
    fill(3);
    const QImage before = grabList();
    const QRect r = form.list.rowRect(1);
    form.dispatch([&] {
        form.list.Clear();
        form.list.AddItems({QStringLiteral("row 0"), QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("row 2")});
    });
    settle();
    const QImage after = grabList();
    EXPECT_NE(before.copy(r), after.copy(r));
    const QRect r0 = form.list.rowRect(0);
    EXPECT_EQ(before.copy(r0), after.copy(r0));
}

TEST_F(RowListTest, ListRefilledWhileHiddenShowsItsNewRowsWhenShown)
{
    fill(3);
    const QRect r = form.list.rowRect(1);
    const QImage before = lw()->grab().toImage().copy(r);
    form.dispatch([&] {
        form.list.setVisible(false);
        form.list.Clear();
        form.list.AddItems({QStringLiteral("row 0"), QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("row 2")});
    });
    settle();
    form.dispatch([&] { form.list.setVisible(true); });
    settle();
    EXPECT_NE(grabList().copy(r), before);
}

TEST_F(RowListTest, NewColoursShowOnTheGrab)
{
    fill(3);
    form.list.setListIndex(0);
    settle();
    (void)grabList();
    form.list.setBackColor(0x000000FF);  // red
    settle();
    EXPECT_EQ(rowColour(grabList(), 1), QColor(255, 0, 0));
    EXPECT_EQ(rowColour(grabList(), 0), highlight());
}

// ---------------------------------------------------------------------------
// The scroll bar

TEST_F(RowListTest, ScrollBarFollowsTheRowCount)
{
    fill(1);
    const int n = fit();
    ASSERT_GE(n, 3);
    form.dispatch([&] { form.list.AddItems(numbered(n - 1)); });
    settle();
    EXPECT_FALSE(form.list.scrollBarShown());
    EXPECT_TRUE(inView(n - 1));

    form.dispatch([&] { form.list.AddItems(numbered(5, QStringLiteral("more"))); });
    settle();
    QScrollBar* bar = form.list.scrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(form.list.scrollBarShown());
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), n + 5 - n);
    EXPECT_FALSE(rowArea(form.list).intersects(bar->geometry()));
    EXPECT_TRUE(lw()->contentsRect().contains(bar->geometry()));

    form.dispatch([&] { form.list.Clear(); });
    settle();
    EXPECT_FALSE(form.list.scrollBarShown());
    EXPECT_TRUE(form.other.scrollBar() == nullptr);
}

TEST_F(RowListTest, ScrollBarFollowsTheListsHeight)
{
    fill(10);
    form.list.setListIndex(9);
    settle();
    ASSERT_TRUE(form.list.scrollBarShown());
    // Tall enough for every row: no bar, and the first row back at the top.
    form.list.setHeight(form.list.Height() * 2);
    settle();
    EXPECT_FALSE(form.list.scrollBarShown());
    for (int row = 0; row < 10; ++row) EXPECT_TRUE(inView(row)) << row;
    EXPECT_EQ(rowColour(grabList(), 9), highlight());
    // Short again: the bar is back, with the selected row still in reach.
    form.list.setHeight(form.list.Height() / 4);
    settle();
    EXPECT_TRUE(form.list.scrollBarShown());
    EXPECT_EQ(form.list.scrollBar()->maximum(), 10 - fit());
    QTest::keyClick(form.list.viewport(), Qt::Key_End);
    settle();
    EXPECT_TRUE(inView(9));
}

// Rows follow the list's font: a larger one makes them taller, and fewer fit.
TEST_F(RowListTest, RowsFollowTheFont)
{
    fill(30);
    const int height = form.list.rowRect(0).height(), rows = fit();
    QFont larger = lw()->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    lw()->setFont(larger);
    settle();
    EXPECT_EQ(form.list.rowRect(0).height(), QFontMetrics(larger).height() + 1);
    EXPECT_GT(form.list.rowRect(0).height(), height);
    EXPECT_LT(fit(), rows);
    EXPECT_EQ(form.list.scrollBar()->pageStep(), fit());
}

TEST_F(RowListTest, SelectingARowBelowTheVisibleOnesScrollsItIntoView)
{
    fill(30);
    ASSERT_FALSE(inView(20));
    form.list.setListIndex(20);
    EXPECT_TRUE(inView(20));
    EXPECT_FALSE(inView(0));
    settle();
    EXPECT_TRUE(inView(20));
    EXPECT_EQ(rowColour(grabList(), 20), highlight());
    form.list.setListIndex(0);
    settle();
    EXPECT_TRUE(inView(0));
    EXPECT_EQ(form.list.scrollBar()->value(), 0);
}

// A list refilled in one handler with rows that the scroll bar, not yet
// caught up, cannot reach: the selected row is still the one in view.
struct RefillCase {
    const char* name;
    int before;     // rows before
    int shown;      // the row selected before, and so scrolled into view
    int after;      // rows after the refill
    int selected;   // then selected
};

class RefillScroll : public RowListTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillScroll, SelectedRowStaysInView)
{
    const RefillCase& c = GetParam();
    fill(c.before);
    form.list.setListIndex(c.shown);
    settle();
    form.dispatch([&] {
        form.list.Clear();
        form.list.AddItems(numbered(c.after));
        form.list.setListIndex(c.selected);
    });
    settle();
    EXPECT_EQ(form.list.ListIndex(), c.selected);
    ASSERT_TRUE(inView(c.selected));
    ASSERT_NE(form.list.scrollBar(), nullptr);
    const int top = form.list.scrollBar()->value();
    EXPECT_TRUE(inView(top));
    EXPECT_FALSE(inView(top - 1));
    EXPECT_EQ(rowColour(grabList(), c.selected), highlight());
}

const RefillCase kRefillCases[] = {
    {"FewerRowsFirstSelected", 40, 39, 20, 0},
    {"FewerRowsMiddleSelected", 40, 39, 20, 9},
    {"MoreRowsLastSelected", 20, 0, 40, 39},
    {"MoreRowsLastSelectedAfterTheEnd", 20, 19, 40, 39},
    {"SameRowsFirstSelected", 30, 29, 30, 0},
    {"SameRowsLastSelected", 30, 0, 30, 29},
};

INSTANTIATE_TEST_SUITE_P(RowList, RefillScroll, ::testing::ValuesIn(kRefillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowListTest, WheelScrollsAListWithABar)
{
    fill(30);
    const QPoint at = form.list.rowRect(1).center();
    auto wheel = [&](int delta) {
        QWheelEvent e(at, lw()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.list.viewport(), &e);
        settle();
    };
    wheel(-120);
    EXPECT_FALSE(inView(0));
    const int top = form.list.scrollBar()->value();
    EXPECT_GT(top, 0);
    EXPECT_TRUE(inView(top));
    EXPECT_FALSE(inView(top - 1));
    wheel(120);
    EXPECT_TRUE(inView(0));
    EXPECT_EQ(form.list.scrollBar()->value(), 0);
    wheel(120);  // already at the top
    EXPECT_TRUE(inView(0));
    // A touchpad's small steps add up to a notch.
    for (int i = 0; i < 3; ++i) wheel(-30);
    EXPECT_EQ(form.list.scrollBar()->value(), 0);
    wheel(-30);
    EXPECT_EQ(form.list.scrollBar()->value(), top);
}

TEST_F(RowListTest, ScrollBarMovesTheRows)
{
    fill(30);
    QScrollBar* bar = form.list.scrollBar();
    ASSERT_NE(bar, nullptr);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    settle();
    const int top = bar->value();
    EXPECT_GT(top, 0);
    EXPECT_TRUE(inView(top));
    EXPECT_FALSE(inView(top - 1));
    EXPECT_NE(rowColour(grabList(), top), highlight());
}

// The list draws its scroll bar; the bar's widget is shown only while the
// mouse holds it. What the list draws is what the bar draws of itself.
class ScrollBarLook : public RowListTest {
protected:
    void expectBarAsItself()
    {
        QScrollBar* bar = form.list.scrollBar();
        const QImage drawn = grabList().copy(bar->geometry()).convertToFormat(QImage::Format_RGB32);
        const QImage own = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn, own);
    }
};

TEST_F(ScrollBarLook, IsTheBarsOwnAtEveryPosition)
{
    fill(1);
    const int n = fit() + 3;  // a long slider, which rows below the view shorten
    fill(n - 1);
    QScrollBar* bar = form.list.scrollBar();
    ASSERT_TRUE(bar && bar->isHidden());
    const QImage before = grabList().copy(bar->geometry());
    form.dispatch([&] { form.list.AddItems(numbered(3, QStringLiteral("more"))); });
    settle();
    EXPECT_NE(grabList().copy(bar->geometry()), before);
    expectBarAsItself();
    form.list.setListIndex(n + 2);
    settle();
    expectBarAsItself();
}

// A click on the drawn bar works the bar, and the rows see nothing of it.
struct BarClickCase {
    const char* name;
    int fromBottom;   // pixels above the bar's bottom edge; negative: below its top edge
    int top;          // the top row after the click, in rows; -1: a page of whole rows
};
void PrintTo(const BarClickCase& c, std::ostream* os) { *os << c.name; }

const BarClickCase kBarClicks[] = {
    {"DownArrowScrollsOneRow", 3, 1},
    {"BelowTheSliderScrollsAPage", 20, -1},
    {"UpArrowAtTheTopStays", -3, 0},
};

class BarClicks : public ScrollBarLook, public ::testing::WithParamInterface<BarClickCase> {};

TEST_P(BarClicks, MoveTheRowsAndNothingElse)
{
    const BarClickCase& c = GetParam();
    fill(30);
    form.list.setListIndex(0);
    int ups = 0;
    form.list.MouseUp = [&](int, int, float, float) { ++ups; };
    QScrollBar* bar = form.list.scrollBar();
    ASSERT_NE(bar, nullptr);
    const QRect g = bar->geometry();
    const QPoint at(g.center().x(), c.fromBottom >= 0 ? g.bottom() - c.fromBottom : g.top() - c.fromBottom);
    QTest::mouseClick(form.list.viewport(), Qt::LeftButton, {}, at);
    settle();
    const int top = c.top >= 0 ? c.top : fit();
    EXPECT_EQ(bar->value(), top);
    EXPECT_TRUE(inView(top));
    EXPECT_FALSE(inView(top + fit()));
    EXPECT_EQ(form.list.ListIndex(), 0);
    EXPECT_EQ(ups, 0);
    EXPECT_TRUE(bar->isHidden());
    expectBarAsItself();
}

INSTANTIATE_TEST_SUITE_P(RowList, BarClicks, ::testing::ValuesIn(kBarClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBarLook, DraggingTheSliderShowsTheBarUntilTheButtonIsLetGo)
{
    fill(30);
    QScrollBar* bar = form.list.scrollBar();
    ASSERT_NE(bar, nullptr);
    const QRect g = bar->geometry();
    const QPoint slider(g.center().x(), g.top() + g.width() + 3);  // just below the up arrow
    QTest::mousePress(form.list.viewport(), Qt::LeftButton, {}, slider);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isSliderDown());
    QTest::mouseMove(form.list.viewport(), slider + QPoint(0, g.height() / 3));
    QTest::mouseRelease(form.list.viewport(), Qt::LeftButton, {}, slider + QPoint(0, g.height() / 3));
    settle();
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(inView(bar->value()));
    EXPECT_FALSE(inView(bar->value() - 1));
    EXPECT_TRUE(bar->isHidden());
    expectBarAsItself();
}

// ---------------------------------------------------------------------------
// Mouse and keys

TEST_F(RowListTest, ClickSelectsTheRowBeforeMouseUp)
{
    fill(5);
    int upIndex = -2, upButton = 0;
    form.list.MouseUp = [&](int button, int, float, float) {
        upIndex = form.list.ListIndex();
        upButton = button;
    };
    QTest::mouseClick(form.list.viewport(), Qt::LeftButton, {}, form.list.rowRect(3).center());
    EXPECT_EQ(form.list.ListIndex(), 3);
    EXPECT_EQ(upIndex, 3);
    EXPECT_EQ(upButton, 1);
    settle();
    EXPECT_EQ(rowColour(grabList(), 3), highlight());

    // Below the last row: the selection stays, MouseUp still comes.
    upIndex = -2;
    const QPoint below(form.list.rowRect(4).center().x(), form.list.rowRect(4).bottom() + form.list.rowRect(4).height());
    ASSERT_TRUE(rowArea(form.list).contains(below));
    QTest::mouseClick(form.list.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(form.list.ListIndex(), 3);
    EXPECT_EQ(upIndex, 3);
}

TEST_F(RowListTest, ClickOnAScrolledListSelectsTheRowUnderThePointer)
{
    fill(30);
    form.list.setListIndex(25);
    settle();
    const int top = form.list.scrollBar()->value();
    QTest::mouseClick(form.list.viewport(), Qt::LeftButton, {}, form.list.rowRect(top + 1).center());
    EXPECT_EQ(form.list.ListIndex(), top + 1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    int from;        // selected before; -1 none
    int to;          // selected after, plus
    int pages;       // this many times the rows that fit
};

class ListKeys : public RowListTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListKeys, MoveTheSelectionAndKeepItInView)
{
    const KeyCase& c = GetParam();
    fill(30);
    form.list.setListIndex(c.from);
    settle();
    lw()->setFocus();
    QTest::keyClick(form.list.viewport(), c.key);
    const int expected = std::clamp(c.to + c.pages * fit(), 0, 29);
    EXPECT_EQ(form.list.ListIndex(), expected);
    settle();
    EXPECT_TRUE(inView(expected));
    EXPECT_EQ(rowColour(grabList(), expected), highlight());
}

const KeyCase kKeyCases[] = {
    {"DownFromNone", Qt::Key_Down, -1, 0, 0},
    {"Down", Qt::Key_Down, 3, 4, 0},
    {"DownAtTheLastRow", Qt::Key_Down, 29, 29, 0},
    {"DownBelowTheVisibleRows", Qt::Key_Down, 6, 7, 0},
    {"Up", Qt::Key_Up, 3, 2, 0},
    {"UpAtTheFirstRow", Qt::Key_Up, 0, 0, 0},
    {"UpAboveTheVisibleRows", Qt::Key_Up, 29, 28, 0},  // scrolled to the end, then
    {"Home", Qt::Key_Home, 20, 0, 0},
    {"End", Qt::Key_End, 0, 29, 0},
    {"PageDown", Qt::Key_PageDown, 0, 0, 1},
    {"PageDownNearTheEnd", Qt::Key_PageDown, 27, 27, 1},
    {"PageUp", Qt::Key_PageUp, 20, 20, -1},
};

INSTANTIATE_TEST_SUITE_P(RowList, ListKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowListTest, KeysOnAnEmptyListSelectNothing)
{
    lw()->setFocus();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown}) QTest::keyClick(form.list.viewport(), k);
    EXPECT_EQ(form.list.ListIndex(), -1);
}

// ---------------------------------------------------------------------------
// Labels

class LabelTest : public RowListTest {
protected:
    QLabel* qlabel(const platform::Label& l) const { return static_cast<QLabel*>(l.widget()); }
};

TEST_F(LabelTest, CaptionSetInAHandlerReadsBackAndShowsAfterIt)
{
    PaintLog log(form.label.widget());
    form.dispatch([&] {
        form.label.setCaption(QStringLiteral("Dire Wolf"));
        EXPECT_EQ(form.label.Caption(), QStringLiteral("Dire Wolf"));
    });
    EXPECT_EQ(qlabel(form.label)->text(), QStringLiteral("Dire Wolf"));
    EXPECT_EQ(form.label.Caption(), QStringLiteral("Dire Wolf"));
    settle();
    EXPECT_GE(log.paints, 1);

    // Outside a handler the caption is on the widget at once.
    form.label.setCaption(QStringLiteral("Nova"));
    EXPECT_EQ(qlabel(form.label)->text(), QStringLiteral("Nova"));
}

TEST_F(LabelTest, CaptionEmptiedAndGivenBackInOneHandlerPaintsNothing)
{
    PaintLog log(form.label.widget());
    form.dispatch([&] {
        form.label.setCaption(QString());
        EXPECT_EQ(form.label.Caption(), QString());
        form.label.setCaption(QStringLiteral("Heading"));
    });
    settle();
    EXPECT_EQ(log.paints, 0);
    EXPECT_EQ(qlabel(form.label)->text(), QStringLiteral("Heading"));
}

TEST_F(LabelTest, AutoSizeLabelHasItsNewWidthInTheHandler)
{
    const float before = form.sized.Width();
    const QString text = QStringLiteral("A much longer caption");
    float inside = 0;
    form.dispatch([&] {
        form.sized.setCaption(text);
        inside = form.sized.Width();
    });
    EXPECT_GT(inside, before);
    EXPECT_GE(inside, platform::toTwips(form.sized.widget()->fontMetrics().horizontalAdvance(text)));
    EXPECT_EQ(inside, form.sized.Width());
    EXPECT_EQ(qlabel(form.sized)->text(), text);
}

TEST_F(LabelTest, NoHeldCaptionOutlivesAnUnload)
{
    // Unloaded and loaded again within the handler that set the caption.
    form.dispatch([&] {
        form.label.setCaption(QStringLiteral("Held"));
        form.Unload();
        form.Show();
        EXPECT_EQ(form.label.Caption(), QStringLiteral("Heading"));
    });
    settle();
    EXPECT_EQ(form.label.Caption(), QStringLiteral("Heading"));
    EXPECT_EQ(qlabel(form.label)->text(), QStringLiteral("Heading"));

    // Unloaded in it, loaded later.
    form.dispatch([&] {
        form.label.setCaption(QStringLiteral("Held"));
        form.Unload();
    });
    settle();
    form.Show();
    settle();
    EXPECT_EQ(form.label.Caption(), QStringLiteral("Heading"));
    EXPECT_EQ(qlabel(form.label)->text(), QStringLiteral("Heading"));
    form.label.setCaption(QStringLiteral("Later"));  // and its captions work again
    EXPECT_EQ(qlabel(form.label)->text(), QStringLiteral("Later"));
}

}  // namespace
