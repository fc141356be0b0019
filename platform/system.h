// Program-wide services of the toolkit: screen metrics, the application's mouse
// pointer, the message box, and ending the program. Each has a seam that tests
// set so they can answer a box or stop an "end" without a modal loop or exit.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace platform {

// The toolkit's look for the whole program, set once before the first window:
// the classic "Windows" style (raised buttons, sunken lists, menus in the face
// colour) and the default font, Liberation Sans at 7.5 points (10 pixels): the
// old system face's metrics, which every window's fixed control sizes were
// made for ("255/255" fits an armour box, "Right Torso" its heading).
void setUpToolkit();

// The toolkit's one-time work that the first window with text would otherwise
// do inside its first show: the font database and the default font's glyphs,
// and the style's polish of buttons, labels, lists and a menu bar, drawn on a
// throwaway window that is never shown; the forms' window icons, decoded; and
// whether the window manager answers frame requests. Call once, after
// setUpToolkit and the forms are made, while the splash (which shows no text)
// is on screen.
void warmUpToolkit();

// GetSystemMetrics with the two indexes the program asks for.
inline constexpr int SM_CXFULLSCREEN = 16;
inline constexpr int SM_CYFULLSCREEN = 17;

// 16: width, 17: height in pixels of the primary screen's available area (the
// client area of a full-screen window). Other indexes give 0.
int GetSystemMetrics(int index);
// Tests: put a value in place of the screen's (a negative value clears it).
void setSystemMetric(int index, int value);

// The application's mouse pointer: one value, not a stack.
enum class MousePointer { Default, Hourglass };
void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

// Message box, with the button and icon values the windows pass.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbYesNo = 4;
inline constexpr int vbCritical = 16;
inline constexpr int vbExclamation = 48;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

struct MessageBoxRequest {
    QString prompt;
    int buttons = vbOKOnly;  // buttons + icon + default button
    QString title;
};
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Shows a modal box and returns the button pressed (vbOK, vbYes, vbNo). While
// a handler is set, the handler answers instead and no box appears.
int MsgBox(const QString& prompt, int buttons, const QString& title);
void setMessageBoxHandler(MessageBoxHandler handler);
// The box MsgBox would show for a request, belonging to `owner` (a window it
// stays above; null for none); the caller owns it. For tests and MsgBox.
QMessageBox* buildMessageBox(const MessageBoxRequest& request, QWidget* owner = nullptr);

// The system's requests to end the program (SIGTERM at the end of a session,
// SIGHUP, SIGINT) end it as closing its windows does: every loaded window is
// unloaded, each with what its unloading does, and then the program ends.
void endOnTerminationSignals();

// Ends the program: leaves the event loop. Tests set a handler instead.
void endProgram();
void setEndProgramHandler(std::function<void()> handler);

}  // namespace platform
