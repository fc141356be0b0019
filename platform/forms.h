// Forms and controls: the toolkit the windows are written against, on Qt Widgets.
//
// A Form is a window object that lives for the whole run. Its controls are
// member handles; the widgets behind them exist only while the form is loaded.
// Showing a form that is not loaded loads it first: the controls are created
// from the form's stored design and its load handler runs to the end, and only
// then does the window appear. Unloading destroys the window and its controls
// (deferred while one of the form's own handlers is running) and keeps the form
// object, its variables and the handlers wired to its controls.
//
// Geometry is in twips (twips.h). A form's left, top, width and height are
// those of its outer frame (the window manager's border and title bar
// included); a control's are in its form's client area. Colours are
// 0x00BBGGRR (colours.h). Events are std::function members of the handles, wired once by
// the window.
//
// As in the old toolkit, a control's and a menu's enabled state is its own:
// disabling a form and enabling it again leaves each as it was. A form given an
// owner stays above it on the screen, and so do the message boxes shown from
// a form's handlers; a disabled form refuses the window system's close requests.
#pragma once

#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
class QScrollBar;
#include "platform/colours.h"
#include "platform/fileops.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace platform {

class Form;

enum class Border { None, Single };
enum class Align { Left, Centre, Right };

// How a control looks when its form loads.
struct ControlDesign {
    QString caption;              // caption, text or file pattern
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    std::optional<Colour> back;   // unset: the system's colour
    std::optional<Colour> fore;
    Border border = Border::None;
    Align align = Align::Left;
    QString font;                 // empty: the toolkit's default font
    float fontSize = 0;
    bool bold = false;
    bool autoSize = false;        // a label that takes the size of its text
};

enum class FormBorder { Sizable, FixedToolWindow, None };

// How a form looks when it loads.
struct FormDesign {
    QString caption;
    float left = 0, top = 0;
    float width = 0, height = 0;             // outer size; or
    float clientWidth = 0, clientHeight = 0; // client size, when given
    std::optional<Colour> back;
    FormBorder border = FormBorder::Sizable;
    bool controlBox = true;
    bool minButton = true, maxButton = true;
    QString icon;                             // resource path, or empty
    QString picture;                          // resource path of a picture drawn unscaled
                                              // from the client area's top-left, or empty
};

// A control handle: the properties every control has.
class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    bool exists() const { return widget_ != nullptr; }
    QWidget* widget() const { return widget_; }

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);

    bool Visible() const;
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);
    Colour BackColor() const;
    void setBackColor(Colour colour);
    Colour ForeColor() const;
    void setForeColor(Colour colour);

protected:
    friend class Form;
    // Makes the widget part of `form`'s client area with `design` applied.
    void attach(Form& form, QWidget* widget, const ControlDesign& design);
    virtual void detach()
    {
        widget_ = nullptr;
        form_ = nullptr;
        pendingVisible_.reset();
        heldBack_ = false;
        back_.reset();
        fore_.reset();
    }
    // Inside one of its form's handlers a control holds its visibility (and a
    // label its caption) back until the handler returns: a handler that hides
    // every bay, empties its heading and shows most of them again as they were
    // (a rebuild, a resize) then costs the toolkit only the real changes. The
    // properties read back the new values at once. True when the change is to
    // be held back; the control is then on the form's list.
    bool holdBack();
    // Puts the changes held back on the widget.
    virtual void applyHeldBack();

    QPointer<QWidget> widget_;
    Form* form_ = nullptr;
    std::optional<bool> pendingVisible_;
    bool heldBack_ = false;
    // The colours last set on this widget; none means the palette's.
    std::optional<Colour> back_, fore_;
};

class CommandButton : public Control {
public:
    void create(Form& form, const ControlDesign& design);
    QString Caption() const;
    void setCaption(const QString& caption);

    std::function<void()> Click;
    std::function<void(int button, int shift, float x, float y)> MouseDown;
};

class Label : public Control {
public:
    void create(Form& form, const ControlDesign& design);
    QString Caption() const;
    void setCaption(const QString& caption);

private:
    void detach() override;
    void applyHeldBack() override;
    bool autoSize_ = false;
    std::optional<QString> pendingCaption_;
};

class ListBox : public Control {
public:
    void create(Form& form, const ControlDesign& design);
    void Clear();
    void AddItem(const QString& text, int index = -1);
    void AddItems(const QStringList& texts);  // appends them all at once
    int ListCount() const;
    QString List(int index) const;   // "" outside 0..ListCount()-1
    int ListIndex() const;           // the selected row, -1 when none
    void setListIndex(int index);    // -1 selects none
    // Where row `row` is drawn, in the coordinates of viewport(), which takes
    // the list's mouse events (for tests that click a row).
    QRect rowRect(int row) const;
    QWidget* viewport() const;
    // The scroll bar's state (range, position), null until the rows first
    // outgrow the list. The list draws the bar; its widget is shown only
    // while a button is held on it (for tests).
    QScrollBar* scrollBar() const;
    bool scrollBarShown() const;  // the rows outgrow the list, which draws its bar

    std::function<void(int button, int shift, float x, float y)> MouseUp;
};

class TextBox : public Control {
public:
    void create(Form& form, const ControlDesign& design);
    QString Text() const;
    void setText(const QString& text);
};

class PictureBox : public Control {
public:
    void create(Form& form, const ControlDesign& design, bool border = false);
    QPixmap Picture() const;
    void setPicture(const QPixmap& picture);
};

// A straight line from (x1, y1) to (x2, y2), or a rectangle outline.
class Line : public Control {
public:
    void create(Form& form, float x1, float y1, float x2, float y2, const ControlDesign& design);
};
class Shape : public Control {
public:
    void create(Form& form, const ControlDesign& design);
};

class Timer {
public:
    void create(Form& form, int intervalMs, bool enabled);
    bool exists() const { return timer_ != nullptr; }
    bool Enabled() const;
    void setEnabled(bool enabled);
    int Interval() const;

    std::function<void()> Tick;  // the timer event

private:
    friend class Form;
    QPointer<QTimer> timer_;
};

// The hidden file list control: the regular files of the current folder that
// match its pattern, in ascending name order, as of the last Refresh.
class FileListBox {
public:
    void create(Form& form, const QString& pattern);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern) { pattern_ = pattern; }
    // Reads the current folder again; a folder that cannot be read lists
    // nothing and says why.
    FileResult Refresh();
    // Takes `listed` as what reading the current folder would give (a listing
    // with this pattern made a moment ago), instead of reading it again.
    void Refresh(const std::vector<std::string>& listed);
    int ListCount() const { return static_cast<int>(names_.size()); }
    const QString& List(int index) const;  // "" outside 0..ListCount()-1

private:
    QString pattern_;
    QStringList names_;
};

class Menu {
public:
    // A top-level menu of the form's menu bar, or an item of a menu.
    void createTop(Form& form, const QString& caption, bool enabled = true);
    void createItem(Menu& parent, const QString& caption, bool enabled = true);
    bool exists() const { return action_ != nullptr; }
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

    QString Caption() const;
    bool Enabled() const;
    void setEnabled(bool enabled);

    std::function<void()> Click;

private:
    friend class Form;
    void applyEnabled();   // puts the menu's own state back on its action

    Form* form_ = nullptr;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
    bool enabled_ = true;
};

// Decodes the window icon of every form made so far, once; a form's load then
// finds it ready (the first decoding of an icon also loads the toolkit's image
// plug-in). Part of warmUpToolkit.
void prepareFormIcons();

class Form {
public:
    explicit Form(FormDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The form this one belongs to: it stays above its owner on the screen.
    // Set before the form first loads.
    void setOwner(Form* owner) { owner_ = owner; }
    Form* owner() const { return owner_; }

    bool Loaded() const { return window_ != nullptr; }
    void Load();        // creates the window and controls, then runs Form_Load
    void Show();        // Load() when needed, then makes the window visible
    void Hide();
    void Unload();      // destroys the window and controls; the form lives on

    bool Visible() const;
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);

    // Outer frame of the window on the screen, in twips.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);

    QString Caption() const;
    void setCaption(const QString& caption);
    // The background picture of the client area (the design's), null when none.
    QPixmap Picture() const;
    const FormDesign& design() const { return design_; }

    QWidget* window() const { return window_; }
    QWidget* client() const { return client_; }
    QMenuBar* menuBar();

    // Runs `handler` as one of the form's own event handlers: an Unload of the
    // form from inside it defers destroying the window until it has returned.
    void dispatch(const std::function<void()>& handler);

    // Tab order among the form's controls, first to last.
    static void setTabOrder(std::initializer_list<const Control*> order);

    // The window a message box shown now belongs to: that of the form whose
    // handler is running, or else the active window (null when none).
    static QWidget* boxOwner();

    // Unloads every loaded form, the newest first, once no handler is running
    // and no modal box is open (an open box is answered with its escape
    // button first): the program then ends as when its last window unloads.
    // For requests to end from outside the windows.
    static void unloadAll();

    // Raised whenever the window's size changes (also by the program itself).
    std::function<void()> Resize;

protected:
    virtual void createControls() = 0;   // creates every control from the design
    virtual void Form_Load() {}
    // A close request from the window system. The default unloads the form.
    // A disabled form never gets one: the request is refused.
    virtual void closeRequested() { Unload(); }
    // Runs at the start of every unload, while the controls still exist.
    virtual void unloading() {}

private:
    friend class Control;
    friend class Menu;
    friend class FormWindow;
    void registerControl(Control* control) { controls_.push_back(control); }
    void registerMenu(Menu* menu) { menus_.push_back(menu); }
    void holdBack(Control* control) { heldBack_.push_back(control); }

    // The outer frame on the screen in pixels, and setting it.
    QRect outer() const;
    void setOuter(const QRect& outer);
    // Takes the frame the window manager gives a mapped window.
    void syncFrame();

    FormDesign design_;
    Form* owner_ = nullptr;
    QMargins frame_;            // the window manager's frame; none until known
    bool frameSettled_ = false; // the frame of the mapped window has been taken
    QPointer<QWidget> window_;
    QPointer<QWidget> client_;
    QPointer<QMenuBar> menuBar_;
    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;
    std::vector<Control*> heldBack_;  // controls with changes held back until a handler returns
    int dispatching_ = 0;
    bool unloadingNow_ = false;
};

// File names as list text and back, byte for byte (one character per byte), so
// that a name read from the folder always names the same file again.
inline QString fileNameText(const std::string& bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }
// A character beyond one byte (typed, never listed) becomes "?", as in Latin-1.
// Written out: the toolkit's conversion would make a byte array first.
inline std::string fileNameBytes(const QString& text)
{
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        bytes[static_cast<std::size_t>(i)] = c < 0x100 ? static_cast<char>(c) : '?';
    }
    return bytes;
}

// Converts between 0x00BBGGRR and Qt's colours.
QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

// The system's colour of control faces (buttons, and labels drawn like them).
Colour controlFaceColour();

}  // namespace platform
