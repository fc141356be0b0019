// Forms and controls on Qt Widgets; see forms.h.
#include "forms.h"

#include "fileops.h"
#include "rowlist.h"
#include "system.h"
#include "twips.h"
#include "windowframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

namespace platform {

// ---------------------------------------------------------------------------
// Colours and mouse arguments

QColor toQColor(Colour c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

Colour fromQColor(const QColor& c)
{
    return static_cast<Colour>(c.red()) | (static_cast<Colour>(c.green()) << 8) | (static_cast<Colour>(c.blue()) << 16);
}

Colour controlFaceColour()
{
    return fromQColor(QApplication::palette().color(QPalette::Active, QPalette::Button));
}

namespace {

int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

std::vector<Form*>& loadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

// The forms whose handlers are running, innermost last.
std::vector<Form*>& handlerStack()
{
    static std::vector<Form*> stack;
    return stack;
}

// Widgets whose mouse events the windows handle.
// A label with a single-line border, drawn in black whatever its text colour
// (a plain frame would take the text colour).
class BorderedLabel : public QLabel {
public:
    BorderedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    std::function<void(QMouseEvent*)> onPress;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (onPress) onPress(e);
        QPushButton::mousePressEvent(e);
    }
};

// Gives the roles the colour in every colour group.
void setRoles(QPalette& p, std::initializer_list<QPalette::ColorRole> roles, const QColor& c)
{
    for (const QPalette::ColorRole role : roles) p.setColor(QPalette::All, role, c);
}

// The same on a widget, with one palette change.
void setRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c)
{
    QPalette p = w->palette();
    setRoles(p, roles, c);
    w->setPalette(p);
}

// The roles a control's back colour and fore colour paint with.
constexpr std::initializer_list<QPalette::ColorRole> kBackRoles{QPalette::Window, QPalette::Base, QPalette::Button};
constexpr std::initializer_list<QPalette::ColorRole> kForeRoles{QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

}  // namespace

// The top-level widget of a form: passes resizes and close requests on.
class FormWindow : public QWidget {
public:
    FormWindow(Form* form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        form_->syncFrame();
        if (form_->Resize) form_->dispatch(form_->Resize);
    }
    void moveEvent(QMoveEvent* e) override
    {
        QWidget::moveEvent(e);
        form_->syncFrame();
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The form decides; a close it allows has already unloaded it. A
        // disabled window takes no input, and a close request is input.
        e->ignore();
        if (isEnabled()) form_->dispatch([this] { form_->closeRequested(); });
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        // A window made without a minimise button that the window manager
        // minimises all the same comes straight back: the small windows are
        // the only way back to a hidden or disabled main window.
        if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
            !form_->design().minButton)
            QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); showNormal(); });
    }

private:
    Form* form_;
};

// ---------------------------------------------------------------------------
// Control

void Control::attach(Form& form, QWidget* w, const ControlDesign& d)
{
    widget_ = w;
    form_ = &form;
    pendingVisible_.reset();
    heldBack_ = false;
    form.registerControl(this);
    w->setGeometry(toPixels(d.left), toPixels(d.top), toPixels(d.width), toPixels(d.height));
    if (!d.font.isEmpty() || d.fontSize > 0 || d.bold) {
        QFont f = w->font();
        if (!d.font.isEmpty()) f.setFamily(d.font);
        if (d.fontSize > 0) f.setPointSizeF(d.fontSize);
        f.setBold(d.bold);
        w->setFont(f);
    }
    // The design's colours in one change of palette.
    back_ = d.back;
    fore_ = d.fore;
    if (d.back || d.fore) {
        QPalette p = w->palette();
        if (d.back) setRoles(p, kBackRoles, toQColor(*d.back));
        if (d.fore) setRoles(p, kForeRoles, toQColor(*d.fore));
        w->setPalette(p);
        if (d.back) w->setAutoFillBackground(true);
    }
    w->setEnabled(d.enabled);
    w->setVisible(d.visible);
}

float Control::Left() const { return widget_ ? toTwips(widget_->x()) : 0.0f; }
float Control::Top() const { return widget_ ? toTwips(widget_->y()) : 0.0f; }
float Control::Width() const { return widget_ ? toTwips(widget_->width()) : 0.0f; }
float Control::Height() const { return widget_ ? toTwips(widget_->height()) : 0.0f; }

void Control::setLeft(float tw)
{
    if (widget_) widget_->move(toPixels(tw), widget_->y());
}
void Control::setTop(float tw)
{
    if (widget_) widget_->move(widget_->x(), toPixels(tw));
}
void Control::setWidth(float tw)
{
    if (widget_) widget_->resize(std::max(0, toPixels(tw)), widget_->height());
}
void Control::setHeight(float tw)
{
    if (widget_) widget_->resize(widget_->width(), std::max(0, toPixels(tw)));
}

bool Control::Visible() const
{
    if (!widget_) return false;
    return pendingVisible_ ? *pendingVisible_ : !widget_->isHidden();
}

bool Control::holdBack()
{
    if (!form_ || form_->dispatching_ == 0) return false;
    if (!heldBack_) {
        heldBack_ = true;
        form_->holdBack(this);
    }
    return true;
}

void Control::applyHeldBack()
{
    heldBack_ = false;
    if (!pendingVisible_ || !widget_) return;
    const bool v = *pendingVisible_;
    pendingVisible_.reset();
    if (widget_->isHidden() == v) widget_->setVisible(v);
}

void Control::setVisible(bool v)
{
    if (!widget_) return;
    if (holdBack()) {
        pendingVisible_ = v;
        return;
    }
    pendingVisible_.reset();
    if (widget_->isHidden() == v) widget_->setVisible(v);
}
bool Control::Enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }
void Control::setEnabled(bool e)
{
    if (widget_) widget_->setEnabled(e);
}

Colour Control::BackColor() const
{
    if (!widget_) return 0;
    return back_ ? *back_ : fromQColor(widget_->palette().color(widget_->backgroundRole()));
}

void Control::setBackColor(Colour c)
{
    if (!widget_) return;
    back_ = c;
    setRoles(widget_, kBackRoles, toQColor(c));
    widget_->setAutoFillBackground(true);
}

Colour Control::ForeColor() const
{
    if (!widget_) return 0;
    return fore_ ? *fore_ : fromQColor(widget_->palette().color(widget_->foregroundRole()));
}

void Control::setForeColor(Colour c)
{
    if (!widget_) return;
    fore_ = c;
    setRoles(widget_, kForeRoles, toQColor(c));
}

// ---------------------------------------------------------------------------
// Controls

void CommandButton::create(Form& form, const ControlDesign& d)
{
    auto* b = new PushButton(d.caption, form.client());
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    attach(form, b, d);
    QObject::connect(b, &QPushButton::clicked, b, [this, &form] {
        if (Click) form.dispatch(Click);
    });
    b->onPress = [this, &form](QMouseEvent* e) {
        if (!MouseDown) return;
        const int button = buttonCode(e->button()), shift = shiftCode(e->modifiers());
        const float x = toTwips(e->position().toPoint().x()), y = toTwips(e->position().toPoint().y());
        form.dispatch([&] { MouseDown(button, shift, x, y); });
    };
}

QString CommandButton::Caption() const
{
    auto* b = qobject_cast<QPushButton*>(widget_.data());
    return b ? b->text() : QString();
}

void CommandButton::setCaption(const QString& c)
{
    if (auto* b = qobject_cast<QPushButton*>(widget_.data())) b->setText(c);
}

void Label::create(Form& form, const ControlDesign& d)
{
    QLabel* l = d.border == Border::Single ? new BorderedLabel(d.caption, form.client()) : new QLabel(d.caption, form.client());
    const Qt::Alignment h = d.align == Align::Centre ? Qt::AlignHCenter : d.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    l->setAlignment(h | (d.autoSize ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(!d.autoSize && d.height > 300);
    l->setTextFormat(Qt::PlainText);
    attach(form, l, d);
    autoSize_ = d.autoSize;
    if (autoSize_) l->adjustSize();
}

QString Label::Caption() const
{
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l) return {};
    return pendingCaption_ ? *pendingCaption_ : l->text();
}

// A label that takes the size of its text changes at once, so that its size
// can be read back in the same handler.
void Label::setCaption(const QString& c)
{
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l) return;
    if (!autoSize_ && holdBack()) {
        pendingCaption_ = c;
        return;
    }
    pendingCaption_.reset();
    if (l->text() != c) l->setText(c);
    if (autoSize_) l->adjustSize();
}

void Label::applyHeldBack()
{
    if (pendingCaption_) {
        auto* l = qobject_cast<QLabel*>(widget_.data());
        if (l && l->text() != *pendingCaption_) l->setText(*pendingCaption_);
        pendingCaption_.reset();
    }
    Control::applyHeldBack();
}

void Label::detach()
{
    pendingCaption_.reset();
    Control::detach();
}

namespace {
RowList* listOf(QWidget* w) { return static_cast<RowList*>(w); }
}  // namespace

void ListBox::create(Form& form, const ControlDesign& d)
{
    auto* l = new RowList(form.client());
    attach(form, l, d);
    l->onRelease = [this, &form](QMouseEvent* e) {
        if (!MouseUp) return;
        const int button = buttonCode(e->button()), shift = shiftCode(e->modifiers());
        const float x = toTwips(e->position().toPoint().x()), y = toTwips(e->position().toPoint().y());
        form.dispatch([&] { MouseUp(button, shift, x, y); });
    };
}

void ListBox::Clear()
{
    if (widget_) listOf(widget_)->clear();
}

void ListBox::AddItem(const QString& text, int index)
{
    if (!widget_) return;
    RowList* l = listOf(widget_);
    l->insert(index < 0 ? l->count() : index, text);
}

void ListBox::AddItems(const QStringList& texts)
{
    if (widget_) listOf(widget_)->append(texts);
}

int ListBox::ListCount() const
{
    return widget_ ? listOf(widget_)->count() : 0;
}

QString ListBox::List(int index) const
{
    if (!widget_ || index < 0 || index >= listOf(widget_)->count()) return {};
    return listOf(widget_)->text(index);
}

int ListBox::ListIndex() const
{
    return widget_ ? listOf(widget_)->selected() : -1;
}

void ListBox::setListIndex(int index)
{
    if (widget_) listOf(widget_)->select(index);
}

QRect ListBox::rowRect(int row) const
{
    return widget_ ? listOf(widget_)->rowRect(row) : QRect();
}

QWidget* ListBox::viewport() const
{
    return widget_;
}

QScrollBar* ListBox::scrollBar() const
{
    return widget_ ? listOf(widget_)->scrollBar() : nullptr;
}

bool ListBox::scrollBarShown() const
{
    return widget_ && listOf(widget_)->needsBar();
}

void TextBox::create(Form& form, const ControlDesign& d)
{
    auto* t = new QPlainTextEdit(form.client());
    t->setPlainText(d.caption);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus on, as in the old text box; tab characters in the
    // text stop every eight average character widths of the box's font.
    t->setTabChangesFocus(true);
    attach(form, t, d);
    t->setTabStopDistance(8 * QFontMetricsF(t->font()).averageCharWidth());
}

QString TextBox::Text() const
{
    auto* t = qobject_cast<QPlainTextEdit*>(widget_.data());
    return t ? t->toPlainText() : QString();
}

void TextBox::setText(const QString& text)
{
    if (auto* t = qobject_cast<QPlainTextEdit*>(widget_.data())) t->setPlainText(text);
}

void PictureBox::create(Form& form, const ControlDesign& d, bool border)
{
    auto* l = new QLabel(form.client());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setFocusPolicy(Qt::StrongFocus);
    attach(form, l, d);
}

QPixmap PictureBox::Picture() const
{
    auto* l = qobject_cast<QLabel*>(widget_.data());
    return l ? l->pixmap() : QPixmap();
}

void PictureBox::setPicture(const QPixmap& p)
{
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l) return;
    l->setPixmap(p);
    // The old picture box draws a new picture at once, so it is on screen even
    // when a long step follows before the event loop runs again.
    if (l->isVisible()) l->repaint();
}

void Line::create(Form& form, float x1, float y1, float x2, float y2, const ControlDesign& d)
{
    auto* w = new QWidget(form.client());
    ControlDesign placed = d;
    placed.left = std::min(x1, x2);
    placed.top = std::min(y1, y2);
    placed.width = std::max(std::abs(x2 - x1), kTwipsPerPixel);
    placed.height = std::max(std::abs(y2 - y1), kTwipsPerPixel);
    placed.back = d.fore.value_or(kBlack);
    attach(form, w, placed);
}

void Shape::create(Form& form, const ControlDesign& d)
{
    auto* f = new QFrame(form.client());
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setLineWidth(1);
    attach(form, f, d);
}

void Timer::create(Form& form, int intervalMs, bool enabled)
{
    auto* t = new QTimer(form.window());
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(intervalMs);
    QObject::connect(t, &QTimer::timeout, t, [this, &form] {
        if (Tick) form.dispatch(Tick);
    });
    timer_ = t;
    if (enabled) t->start();
}

bool Timer::Enabled() const { return timer_ && timer_->isActive(); }

void Timer::setEnabled(bool e)
{
    if (!timer_) return;
    if (e)
        timer_->start();
    else
        timer_->stop();
}

int Timer::Interval() const { return timer_ ? timer_->interval() : 0; }

void FileListBox::create(Form&, const QString& pattern)
{
    pattern_ = pattern;
    names_.clear();
}

FileResult FileListBox::Refresh()
{
    FileResult result;
    Refresh(listFiles(pattern_.toStdString(), &result));
    return result;
}

void FileListBox::Refresh(const std::vector<std::string>& listed)
{
    // A name listed last time at the same place keeps its text.
    names_.resize(static_cast<qsizetype>(listed.size()));
    for (qsizetype i = 0; i < names_.size(); ++i) {
        const std::string& n = listed[static_cast<std::size_t>(i)];
        if (names_[i] != QLatin1StringView(n.data(), static_cast<qsizetype>(n.size()))) names_[i] = fileNameText(n);
    }
}

const QString& FileListBox::List(int index) const
{
    static const QString none;
    return index >= 0 && index < names_.size() ? names_[index] : none;
}

void Menu::createTop(Form& form, const QString& caption, bool enabled)
{
    form_ = &form;
    menu_ = form.menuBar()->addMenu(caption);
    action_ = menu_->menuAction();
    enabled_ = enabled;
    action_->setEnabled(enabled);
    form.registerMenu(this);
}

void Menu::createItem(Menu& parent, const QString& caption, bool enabled)
{
    form_ = parent.form_;
    QAction* a = parent.menu_->addAction(caption);
    a->setEnabled(enabled);
    enabled_ = enabled;
    action_ = a;
    if (form_) form_->registerMenu(this);
    QObject::connect(a, &QAction::triggered, a, [this] {
        if (Click && form_) form_->dispatch(Click);
    });
}

QString Menu::Caption() const { return action_ ? action_->text() : QString(); }
bool Menu::Enabled() const { return action_ && enabled_; }
void Menu::setEnabled(bool e)
{
    if (!action_) return;
    enabled_ = e;
    action_->setEnabled(e);
}

void Menu::applyEnabled()
{
    if (action_ && action_->isEnabled() != enabled_) action_->setEnabled(enabled_);
}

// ---------------------------------------------------------------------------
// Form

namespace {

// The window icons of the forms, by file, each decoded at its first use. Kept
// to the end of the process, past the application object's end.
std::map<QString, std::optional<QIcon>>& formIcons()
{
    static auto* icons = new std::map<QString, std::optional<QIcon>>;
    return *icons;
}

const QIcon& formIcon(const QString& file)
{
    std::optional<QIcon>& icon = formIcons()[file];
    if (!icon) icon.emplace(file);
    return *icon;
}

}  // namespace

void prepareFormIcons()
{
    for (auto& [file, icon] : formIcons()) formIcon(file);
}

Form::Form(FormDesign design) : design_(std::move(design))
{
    if (!design_.icon.isEmpty()) formIcons().try_emplace(design_.icon);
}

Form::~Form()
{
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    delete window_.data();
}

QMenuBar* Form::menuBar()
{
    if (!window_) return nullptr;
    if (!menuBar_) {
        menuBar_ = new QMenuBar(window_);
        menuBar_->setNativeMenuBar(false);
        // The whole bar in the face colour, whatever the window's own colour.
        setRoles(menuBar_, {QPalette::Window}, QApplication::palette().color(QPalette::Button));
        menuBar_->setAutoFillBackground(true);
        window_->layout()->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void Form::Load()
{
    if (window_) return;
    // An owned window is of a kind the window system keeps above its owner:
    // a tool window, or else a dialog window (without a dialog's modality).
    const Qt::WindowFlags kind = !owner_ ? Qt::Window
                                 : design_.border == FormBorder::FixedToolWindow ? Qt::Tool
                                                                                 : Qt::Dialog;
    Qt::WindowFlags flags = kind;
    switch (design_.border) {
    case FormBorder::None: flags = Qt::SplashScreen | Qt::FramelessWindowHint; break;
    case FormBorder::FixedToolWindow:
    case FormBorder::Sizable:
        if (!design_.controlBox)
            flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        else {
            flags = kind | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (design_.minButton) flags |= Qt::WindowMinimizeButtonHint;
            if (design_.maxButton) flags |= Qt::WindowMaximizeButtonHint;
        }
        break;
    }
    auto* w = new FormWindow(this, flags);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    window_ = w;
    client_ = new QWidget(w);
    client_->setMinimumSize(0, 0);
    layout->addWidget(client_);
    loadedForms().push_back(this);

    // An owned window stays above its owner (on X11: the transient-for hint).
    // The owner is not its parent widget: disabling the owner leaves it be.
    if (owner_ && owner_->window_) {
        w->winId();
        owner_->window_->winId();
        w->windowHandle()->setTransientParent(owner_->window_->windowHandle());
    }
    // The frame the window manager will give the window, so that its first
    // size and place are outer ones; a frameless window has none. The
    // manager answers while the controls are made.
    frame_ = QMargins();
    frameSettled_ = design_.border == FormBorder::None;
    std::optional<FrameRequest> frameRequest;
    if (design_.border != FormBorder::None) frameRequest.emplace(w);

    w->setWindowTitle(design_.caption);
    if (!design_.icon.isEmpty()) w->setWindowIcon(formIcon(design_.icon));
    if (design_.back) {
        setRoles(client_, {QPalette::Window}, toQColor(*design_.back));
        client_->setAutoFillBackground(true);
        setRoles(w, {QPalette::Window}, toQColor(*design_.back));
    }
    if (!design_.picture.isEmpty()) {
        // A texture brush is drawn from the widget's top-left, unscaled; a
        // picture larger than the client area is cut at its right and bottom.
        const QPixmap picture(design_.picture);
        QPalette p = client_->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setBrush(group, QPalette::Window, QBrush(picture));
        client_->setPalette(p);
        client_->setAutoFillBackground(true);
    }

    controls_.clear();
    menus_.clear();
    createControls();
    if (frameRequest)
        if (const std::optional<QMargins> frame = frameRequest->frame()) frame_ = *frame;

    // The stored size: the client area's when the design gives it, else the
    // outer frame's. The stored place is the outer frame's.
    QSize client;
    if (design_.clientWidth > 0 && design_.clientHeight > 0) {
        const int menuH = menuBar_ ? menuBar_->sizeHint().height() : 0;
        client = QSize(toPixels(design_.clientWidth), toPixels(design_.clientHeight) + menuH);
        if (design_.border == FormBorder::FixedToolWindow) w->setFixedSize(client);
    } else {
        client = QSize(std::max(1, toPixels(design_.width) - frame_.left() - frame_.right()),
                       std::max(1, toPixels(design_.height) - frame_.top() - frame_.bottom()));
    }
    w->setGeometry(QRect(QPoint(toPixels(design_.left) + frame_.left(), toPixels(design_.top) + frame_.top()), client));

    dispatch([this] { Form_Load(); });
}

void Form::Show()
{
    Load();
    if (window_) {
        window_->show();
        window_->raise();
    }
}

void Form::Hide()
{
    if (window_) window_->hide();
}

void Form::Unload()
{
    if (!window_) return;
    if (!unloadingNow_) {
        unloadingNow_ = true;
        unloading();
        unloadingNow_ = false;
        if (!window_) return;   // the hook unloaded the form itself
    }
    for (Control* c : controls_) c->detach();
    controls_.clear();
    menus_.clear();
    heldBack_.clear();
    for (QTimer* t : window_->findChildren<QTimer*>()) t->stop();
    QWidget* w = window_;
    window_ = nullptr;
    client_ = nullptr;
    menuBar_ = nullptr;
    w->hide();
    if (dispatching_ > 0)
        w->deleteLater();
    else
        delete w;
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    // The program ends when its last window is unloaded.
    if (forms.empty()) endProgram();
}

void Form::dispatch(const std::function<void()>& handler)
{
    ++dispatching_;
    handlerStack().push_back(this);
    handler();
    handlerStack().pop_back();
    if (--dispatching_ == 0 && !heldBack_.empty()) {
        std::vector<Control*> held;
        held.swap(heldBack_);
        for (Control* c : held) c->applyHeldBack();
    }
}

QWidget* Form::boxOwner()
{
    const auto& stack = handlerStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->window_ && (*it)->window_->isVisible()) return (*it)->window_;
    return QApplication::activeWindow();
}

void Form::unloadAll()
{
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    if (!handlerStack().empty() || QApplication::activeModalWidget()) {
        // A handler is still running (a box it showed is closing): once it
        // has returned.
        QTimer::singleShot(10, [] { unloadAll(); });
        return;
    }
    const std::vector<Form*> forms = loadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) (*it)->Unload();
}

bool Form::Visible() const { return window_ && window_->isVisible(); }

void Form::setVisible(bool v)
{
    if (v)
        Show();
    else
        Hide();
}

bool Form::Enabled() const { return window_ && window_->isEnabled(); }

void Form::setEnabled(bool e)
{
    if (!window_) return;
    window_->setEnabled(e);
    // The toolkit carries a window's state over to its menus; each keeps its own.
    for (Menu* m : menus_) m->applyEnabled();
}

// ---------------------------------------------------------------------------
// Outer geometry: the client area grown by the window manager's frame.

QRect Form::outer() const
{
    return window_->geometry().marginsAdded(frame_);
}

void Form::setOuter(const QRect& o)
{
    const QRect client = o.marginsRemoved(frame_);
    window_->setGeometry(QRect(client.topLeft(), QSize(std::max(0, client.width()), std::max(0, client.height()))));
}

void Form::syncFrame()
{
    if (!window_ || !window_->isVisible() || !window_->windowHandle()) return;
    const QMargins frame = window_->windowHandle()->frameMargins();
    if (frame == frame_) {
        frameSettled_ = true;
        return;
    }
    // A frame other than the one assumed: on the first map the window keeps
    // the outer place and size it was given; later (maximised, restored) the
    // manager's geometry stands and only the frame is taken.
    const QRect intended = outer();
    frame_ = frame;
    const bool managed = window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    if (!frameSettled_ && !managed) setOuter(intended);
    frameSettled_ = true;
}

float Form::Left() const { return window_ ? toTwips(outer().x()) : design_.left; }
float Form::Top() const { return window_ ? toTwips(outer().y()) : design_.top; }
float Form::Width() const { return window_ ? toTwips(outer().width()) : 0.0f; }
float Form::Height() const { return window_ ? toTwips(outer().height()) : 0.0f; }

void Form::setLeft(float tw)
{
    if (!window_) return;
    QRect o = outer();
    o.moveLeft(toPixels(tw));
    setOuter(o);
}

void Form::setTop(float tw)
{
    if (!window_) return;
    QRect o = outer();
    o.moveTop(toPixels(tw));
    setOuter(o);
}

void Form::setWidth(float tw)
{
    if (!window_) return;
    window_->resize(std::max(0, toPixels(tw) - frame_.left() - frame_.right()), window_->height());
}

void Form::setHeight(float tw)
{
    if (!window_) return;
    window_->resize(window_->width(), std::max(0, toPixels(tw) - frame_.top() - frame_.bottom()));
}

QPixmap Form::Picture() const
{
    if (!client_ || design_.picture.isEmpty()) return {};
    return client_->palette().brush(QPalette::Window).texture();
}

QString Form::Caption() const { return window_ ? window_->windowTitle() : design_.caption; }

void Form::setCaption(const QString& c)
{
    if (window_) window_->setWindowTitle(c);
}

void Form::setTabOrder(std::initializer_list<const Control*> order)
{
    const Control* prev = nullptr;
    for (const Control* c : order) {
        if (prev && prev->widget() && c->widget()) QWidget::setTabOrder(prev->widget(), c->widget());
        prev = c;
    }
}

}  // namespace platform
