#include "xdesk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace xdesk {
namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

void run(const QStringList& args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

}  // namespace

std::vector<unsigned long> stacking()
{
    xcb_connection_t* c = connection();
    std::vector<unsigned long> out;
    if (!c) return out;
    auto* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root(), atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024), nullptr);
    if (r && r->format == 32) {
        const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
        out.assign(w, w + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
}

bool above(const QWidget* upper, const QWidget* lower)
{
    const std::vector<unsigned long> order = stacking();
    const auto u = std::find(order.begin(), order.end(), static_cast<unsigned long>(upper->winId()));
    const auto l = std::find(order.begin(), order.end(), static_cast<unsigned long>(lower->winId()));
    return u != order.end() && l != order.end() && u > l;
}

void requestClose(const QWidget* window)
{
    xcb_connection_t* c = connection();
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(window->winId());
    m.type = atom("_NET_CLOSE_WINDOW");
    m.data.data32[0] = XCB_CURRENT_TIME;
    m.data.data32[1] = 2;  // from a pager or taskbar: the user's own request
    xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

void clickAt(QPoint g)
{
    run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(g.x()), QString::number(g.y())});
    run({QStringLiteral("click"), QStringLiteral("1")});
}

void click(const QWidget* widget, QPoint at)
{
    if (at.x() < 0) at = widget->rect().center();
    clickAt(widget->mapToGlobal(at));
}

void key(const QString& keys)
{
    run({QStringLiteral("key"), keys});
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

void settle(int ms)
{
    QTest::qWait(ms);
}

}  // namespace xdesk
