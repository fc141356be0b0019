// What the desktop tests ask of the X server and the window manager, and the
// real input they send: the stacking order of the managed windows, a close
// request as the window manager's close button makes it, clicks and keys
// through xdotool, and waiting for the window system to settle.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace xdesk {

// The managed client windows, bottom to top (_NET_CLIENT_LIST_STACKING).
std::vector<unsigned long> stacking();
// Whether `upper` stands above `lower` in the stacking order.
bool above(const QWidget* upper, const QWidget* lower);

// Asks the window manager to close `window` (_NET_CLOSE_WINDOW), as its close
// button or Alt+F4 does.
void requestClose(const QWidget* window);

// Real input at a point of the screen, and keys to the focused window.
void clickAt(QPoint global);
void click(const QWidget* widget, QPoint at = QPoint(-1, -1));
void key(const QString& keys);

// Runs the event loop until `done` holds or `ms` milliseconds pass.
bool waitFor(const std::function<bool()>& done, int ms = 3000);
// Runs the event loop for `ms` milliseconds.
void settle(int ms = 300);

}  // namespace xdesk
