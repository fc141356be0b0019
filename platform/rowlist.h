// The list box's widget: rows of plain text that the list draws itself, one
// string a row, with a single selected row and a vertical scroll bar made only
// when the rows outgrow the list.
//
// A bay of the main window is refilled on every rebuild, most often with the
// rows it already had, and the View menu swaps each bay's two lists. The list
// compares the rows it shows with the rows it holds once the changes of a
// handler are done (a queued check), and repaints only the rows that differ; a
// row given its old text back keeps its text layout. The list keeps its last
// image, scroll bar included, so that a list shown again as it was is one copy;
// the scroll bar's own widget is on the screen only while the mouse holds it.
// ListBox (forms.h) is the handle the windows use; this file is the platform's own.
#pragma once

#include <QFrame>
#include <QImage>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QScrollBar;

namespace platform {

class RowBar;

class RowList : public QFrame {
public:
    explicit RowList(QWidget* parent);

    int count() const { return static_cast<int>(rows_.size()); }
    const QString& text(int row) const { return rows_[static_cast<size_t>(row)].text; }
    void clear();
    void insert(int row, const QString& text);  // row clamped to 0..count()
    void append(const QStringList& texts);

    int selected() const { return selected_; }
    void select(int row);  // -1 selects none; a selected row is scrolled into view

    // Where row `row` is drawn, in the list's coordinates; empty outside 0..count()-1.
    QRect rowRect(int row) const;
    // The scroll bar's state (range, position): null until the rows first
    // outgrow the list. Its widget is hidden but while a button is held on it.
    QScrollBar* scrollBar() const;
    bool needsBar() const;  // the rows outgrow the list: it draws its scroll bar

    std::function<void(QMouseEvent*)> onRelease;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Row {
        QString text;
        std::optional<QStaticText> layout;  // made at the row's first paint
    };
    // Takes note of what is on the screen before the first change of a handler
    // and queues the check that repaints once the changes are done.
    void changing();
    void queueCheck();
    void changesDone();
    void rowsChanged();  // the top row follows the row count
    void syncBar();      // the scroll bar follows the rows and the list's size
    int maxTop() const;     // the last row that can stand at the top
    bool onBar(const QPoint& p) const;  // p is on the scroll bar the list draws
    int rowHeight() const { return rowHeight_; }
    void measure();  // the row height and the bar's width, from the font and the style
    QRect rowArea() const;  // the rows' part of the list: inside the frame, left of the bar
    int fullRows() const;   // rows that fit whole in rowArea()
    QRect slotRect(int row) const;  // where row `row` is drawn, held or not
    int rowAt(const QPoint& p) const;
    void setTop(int row);
    void scrollTo(int row);
    void paintRows(QPainter& p);  // the whole list, into its image
    bool handToBar(QMouseEvent* e);  // true when the scroll bar took the event

    std::vector<Row> rows_;
    int selected_ = -1;
    int top_ = 0;
    RowBar* bar_ = nullptr;
    bool barHeld_ = false;  // a button is held on the scroll bar, which is shown
    int barExtent_ = 0;
    int rowHeight_ = 1;
    int wheelTurn_ = 0;  // wheel turned short of a whole notch
    QImage image_;            // the list as last drawn
    bool imageValid_ = false;  // false once the list looks otherwise

    bool checkQueued_ = false;
    std::vector<Row> shown_;  // the rows before the changes, while a check is queued
    int shownSelected_ = -1, shownTop_ = 0;
};

}  // namespace platform
