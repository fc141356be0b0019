// The list box's widget; see rowlist.h.
#include "rowlist.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

namespace {

// Text starts this far right of the row's left edge, as in the style's item views.
constexpr int kTextMargin = 3;

// Copies the parts of `image` (the widget's look) that a paint event asks for,
// one rectangle at a time: a copy clipped by a region of several rectangles
// (a list around its scroll bar while that is held) would take Qt's slower
// span path.
void blit(QWidget* widget, const QRegion& region, const QImage& image)
{
    QPainter p(widget);
    const qreal dpr = image.devicePixelRatio();
    for (const QRect& r : region) {
        if (region.rectCount() > 1) p.setClipRect(r);
        p.drawImage(QRectF(r), image, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
}

}  // namespace

// The list's scroll bar. The list draws it into its own image, from the
// bar's state; the widget is on the screen only while a button is held on it,
// and takes the mouse events the list hands it then. A bar that is always
// there costs a widget's hiding, showing and paint, with every list.
class RowBar : public QScrollBar {
public:
    explicit RowBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

    // Draws the bar as it would draw itself, at its place in the list. Its
    // look is drawn again only when what it follows from has changed: its
    // size, range, position, state and palette.
    void drawLook(QPainter& p)
    {
        QStyleOptionSlider o;
        initStyleOption(&o);
        o.subControls = QStyle::SC_All;
        const qreal dpr = devicePixelRatioF();
        const Look look{o.rect.size(), dpr, int(o.state), o.minimum, o.maximum, o.sliderPosition, o.pageStep, palette().cacheKey()};
        if (image_.isNull() || !(look == look_)) {
            image_ = QImage(size() * dpr, QImage::Format_RGB32);
            image_.setDevicePixelRatio(dpr);
            QPainter ip(&image_);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &o, &ip, this);
            look_ = look;
        }
        p.drawImage(pos(), image_);
    }
    // An event the list hands on, straight to the bar's own handling.
    void take(QEvent* e) { QScrollBar::event(e); }

private:
    struct Look {
        QSize size;
        qreal dpr;
        int state, minimum, maximum, position, pageStep;
        qint64 palette;
        bool operator==(const Look&) const = default;
    };
    QImage image_;
    Look look_{};
};

RowList::RowList(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is drawn by paintEvent
    measure();
}

void RowList::measure()
{
    barExtent_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    rowHeight_ = fontMetrics().height() + 1;
}

// ---------------------------------------------------------------------------
// Rows and selection

void RowList::clear()
{
    if (rows_.empty() && selected_ < 0 && top_ == 0) return;
    if (!checkQueued_) {
        queueCheck();
        shown_ = std::move(rows_);  // keeps the old rows' layouts for a refill
    }
    rows_.clear();
    selected_ = -1;
    top_ = 0;
    rowsChanged();
}

void RowList::insert(int row, const QString& text)
{
    changing();
    row = std::clamp(row, 0, count());
    rows_.insert(rows_.begin() + row, Row{text, {}});
    if (selected_ >= row) ++selected_;
    rowsChanged();
}

void RowList::append(const QStringList& texts)
{
    if (texts.isEmpty()) return;
    changing();
    rows_.reserve(rows_.size() + static_cast<size_t>(texts.size()));
    for (const QString& t : texts) {
        const size_t at = rows_.size();
        if (at < shown_.size() && shown_[at].text == t)
            rows_.push_back(shown_[at]);  // the same row again: its layout too
        else
            rows_.push_back(Row{t, {}});
    }
    rowsChanged();
}

void RowList::select(int row)
{
    if (row < 0 || row >= count()) row = -1;
    if (row == selected_) {
        if (row >= 0) scrollTo(row);
        return;
    }
    changing();
    selected_ = row;
    if (row >= 0) scrollTo(row);
}

void RowList::setTop(int row)
{
    row = std::clamp(row, 0, maxTop());
    if (row == top_) return;
    changing();
    top_ = row;
    if (bar_) {
        // The bar's range follows only in the queued check: a value beyond it
        // is cut to it, and must not come back here as the top row.
        const QSignalBlocker quiet(bar_);
        bar_->setValue(top_);
    }
}

void RowList::scrollTo(int row)
{
    if (row < top_)
        setTop(row);
    else if (row >= top_ + fullRows())
        setTop(row - fullRows() + 1);
}

// ---------------------------------------------------------------------------
// The one repaint after a handler's changes

void RowList::changing()
{
    if (checkQueued_) return;
    queueCheck();
    shown_ = rows_;
}

// One queued call checks every list that changed since the event loop last ran.
void RowList::queueCheck()
{
    checkQueued_ = true;
    shownSelected_ = selected_;
    shownTop_ = top_;
    static std::vector<QPointer<RowList>> changed;
    changed.emplace_back(this);
    if (changed.size() == 1)
        QMetaObject::invokeMethod(qApp, [] {
            std::vector<QPointer<RowList>> lists;
            lists.swap(changed);
            for (const QPointer<RowList>& list : lists)
                if (list) list->changesDone();
        }, Qt::QueuedConnection);
}

void RowList::changesDone()
{
    checkQueued_ = false;
    syncBar();
    const QRect area = rowArea();
    if (top_ != shownTop_ || needsBar() != (static_cast<int>(shown_.size()) > fullRows())) {
        imageValid_ = false;
        update(area);
    } else {
        // Only the rows on the screen that now read or look otherwise.
        QRect dirty;
        const int last = top_ + fullRows();  // one partly shown row below the whole ones
        for (int row = top_; row <= last; ++row) {
            const bool had = row < static_cast<int>(shown_.size()), has = row < count();
            if (!had && !has) break;
            const bool same = had && has && shown_[static_cast<size_t>(row)].text == rows_[static_cast<size_t>(row)].text &&
                              (row == shownSelected_) == (row == selected_);
            if (!same) dirty |= slotRect(row);
        }
        if (!dirty.isEmpty()) {
            imageValid_ = false;
            update(dirty & area);
        }
    }
    shown_.clear();
}

// ---------------------------------------------------------------------------
// Geometry

int RowList::maxTop() const
{
    return std::max(0, count() - fullRows());
}

bool RowList::needsBar() const
{
    return maxTop() > 0;
}

bool RowList::onBar(const QPoint& p) const
{
    return bar_ && needsBar() && bar_->geometry().contains(p);
}

QRect RowList::rowArea() const
{
    QRect r = contentsRect();
    if (needsBar()) r.setRight(r.right() - barExtent_);
    return r;
}

int RowList::fullRows() const
{
    return std::max(1, contentsRect().height() / rowHeight());
}

QRect RowList::slotRect(int row) const
{
    const QRect area = rowArea();
    const int h = rowHeight();
    return {area.left(), area.top() + (row - top_) * h, area.width(), h};
}

QRect RowList::rowRect(int row) const
{
    return row < 0 || row >= count() ? QRect() : slotRect(row);
}

int RowList::rowAt(const QPoint& p) const
{
    const QRect area = rowArea();
    if (!area.contains(p)) return -1;
    const int row = top_ + (p.y() - area.top()) / rowHeight();
    return row < count() ? row : -1;
}

// The top row stays within reach of the scroll bar; the bar itself follows
// once the handler's changes are done.
void RowList::rowsChanged()
{
    const int last = maxTop();
    if (top_ > last) {
        changing();
        top_ = last;
    }
}

void RowList::syncBar()
{
    const bool needed = needsBar();
    if (needed && !bar_) {
        bar_ = new RowBar(this);
        bar_->hide();
        bar_->setSingleStep(1);
        connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { setTop(value); });
    }
    if (!bar_) return;
    const QSignalBlocker quiet(bar_);  // the top row is set; only the user's moves of the bar set it
    const QRect cr = contentsRect();
    const QRect at(cr.right() - barExtent_ + 1, cr.top(), barExtent_, cr.height());
    const bool same = bar_->geometry() == at && bar_->maximum() == maxTop() && bar_->pageStep() == fullRows() &&
                      bar_->value() == top_;
    bar_->setGeometry(at);
    bar_->setRange(0, maxTop());
    bar_->setPageStep(fullRows());
    bar_->setValue(top_);
    if (!needed && barHeld_) {
        barHeld_ = false;
        bar_->hide();
    }
    if (needed && !same) {  // drawn in the list's image
        imageValid_ = false;
        update(at);
    }
}

QScrollBar* RowList::scrollBar() const
{
    return bar_;
}

void RowList::resizeEvent(QResizeEvent* e)
{
    imageValid_ = false;
    QFrame::resizeEvent(e);
    rowsChanged();
    syncBar();
}

void RowList::changeEvent(QEvent* e)
{
    imageValid_ = false;  // font, palette, style, enabled or active state
    QFrame::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        measure();
        rowsChanged();
        syncBar();
        update();
    }
}

// ---------------------------------------------------------------------------
// Paint

void RowList::paintEvent(QPaintEvent* e)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = size() * dpr;
    if (!imageValid_ || image_.size() != pixels || image_.devicePixelRatio() != dpr) {
        if (image_.size() != pixels) image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        QPainter ip(&image_);
        paintRows(ip);
        imageValid_ = true;
    }
    blit(this, e->region(), image_);
}

void RowList::paintRows(QPainter& p)
{
    const QPalette& pal = palette();
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled : isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QRect area = rowArea();
    p.fillRect(area, pal.brush(group, QPalette::Base));

    const int h = rowHeight();
    const int textTop = (h - fontMetrics().height()) / 2;
    const QColor text = pal.color(group, QPalette::Text), selectedText = pal.color(group, QPalette::HighlightedText);
    p.setFont(font());
    p.setPen(text);
    bool selectedPen = false;
    const int last = std::min(count() - 1, top_ + fullRows());  // with a row cut off at the bottom
    for (int row = top_; row <= last; ++row) {
        Row& r = rows_[static_cast<size_t>(row)];
        const QRect rect = slotRect(row);
        const bool selected = row == selected_;
        if (selected) p.fillRect(rect, pal.brush(group, QPalette::Highlight));
        if (selected != selectedPen) {
            p.setPen(selected ? selectedText : text);
            selectedPen = selected;
        }
        if (!r.layout) {
            r.layout.emplace(r.text);
            r.layout->setTextFormat(Qt::PlainText);
        }
        p.drawStaticText(rect.left() + kTextMargin, rect.top() + textTop, *r.layout);
    }
    if (bar_ && needsBar()) bar_->drawLook(p);
    if (hasFocus() && selected_ >= top_ && selected_ <= last) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = slotRect(selected_);
        focus.backgroundColor = pal.color(group, QPalette::Highlight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
    drawFrame(&p);  // last: it covers the text of a row cut off at the edge
}

// ---------------------------------------------------------------------------
// Mouse, keys and wheel

// A press on the scroll bar shows its widget, which takes the press and what
// follows until the last button is let go; the rows see none of it.
bool RowList::handToBar(QMouseEvent* e)
{
    if (!barHeld_) {
        const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if (!press || !onBar(e->position().toPoint())) return false;
        barHeld_ = true;
        bar_->show();
        bar_->raise();
    }
    QMouseEvent handed(e->type(), bar_->mapFromParent(e->position()), e->scenePosition(), e->globalPosition(), e->button(),
                       e->buttons(), e->modifiers(), e->pointingDevice());
    bar_->take(&handed);
    if (e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton) {
        barHeld_ = false;
        bar_->hide();
        imageValid_ = false;  // the bar as it now stands
        update(bar_->geometry());
    }
    return true;
}

void RowList::mousePressEvent(QMouseEvent* e)
{
    if (handToBar(e)) return;
    const int row = rowAt(e->position().toPoint());
    if (row >= 0) select(row);
}

void RowList::mouseMoveEvent(QMouseEvent* e)
{
    if (handToBar(e)) return;
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QRect area = rowArea();
    const QPoint p(area.left(), std::clamp(e->position().toPoint().y(), area.top(), area.bottom()));
    const int row = rowAt(p);
    if (row >= 0) select(row);
}

void RowList::mouseReleaseEvent(QMouseEvent* e)
{
    if (handToBar(e)) return;
    if (onRelease) onRelease(e);
}

void RowList::contextMenuEvent(QContextMenuEvent* e)
{
    if (onBar(e->pos())) {
        QContextMenuEvent handed(e->reason(), bar_->mapFromParent(e->pos()), e->globalPos(), e->modifiers());
        bar_->take(&handed);
        return;
    }
    QFrame::contextMenuEvent(e);
}

void RowList::keyPressEvent(QKeyEvent* e)
{
    const int page = fullRows();
    int row;
    switch (e->key()) {
    case Qt::Key_Up: row = selected_ - 1; break;
    case Qt::Key_Down: row = selected_ + 1; break;
    case Qt::Key_PageUp: row = selected_ - page; break;
    case Qt::Key_PageDown: row = selected_ + page; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = count() - 1; break;
    default: QFrame::keyPressEvent(e); return;
    }
    if (count() > 0) select(std::clamp(row, 0, count() - 1));
}

void RowList::focusInEvent(QFocusEvent* e)
{
    imageValid_ = false;  // the selected row's focus rectangle
    QFrame::focusInEvent(e);
}

void RowList::focusOutEvent(QFocusEvent* e)
{
    imageValid_ = false;
    QFrame::focusOutEvent(e);
}

void RowList::wheelEvent(QWheelEvent* e)
{
    if (!needsBar()) {
        e->ignore();
        return;
    }
    // A notch is 120; finer wheels and touchpads send parts of one, which add up.
    wheelTurn_ += e->angleDelta().y();
    const int notches = wheelTurn_ / 120;
    wheelTurn_ %= 120;
    setTop(top_ - notches * QApplication::wheelScrollLines());
}

}  // namespace platform
