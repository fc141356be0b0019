// Frame extents from the X11 window manager; see windowframe.h.
#include "windowframe.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TOLVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#endif

namespace platform {

#ifdef TOLVANE_HAVE_XCB
namespace {

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Whether the running window manager lists `atom` in _NET_SUPPORTED.
bool managerSupports(xcb_connection_t* c, xcb_atom_t atom)
{
    const xcb_atom_t supported = internAtom(c, "_NET_SUPPORTED");
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, rootOf(c), supported, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool found = false;
    if (r && r->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        for (int i = 0; i < n && !found; ++i) found = atoms[i] == atom;
    }
    std::free(r);
    return found;
}

std::optional<QMargins> readExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> margins;
    if (r && r->format == 32 && r->value_len == 4) {
        // left, right, top, bottom
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
    }
    std::free(r);
    return margins;
}

// The connection and the atoms when the manager answers frame requests; asked once.
struct Manager {
    xcb_connection_t* connection = nullptr;
    xcb_atom_t request = XCB_ATOM_NONE, extents = XCB_ATOM_NONE;
};

const Manager* manager()
{
    static const Manager m = [] {
        Manager found;
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return found;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c) return found;
        const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
        const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
        if (request != XCB_ATOM_NONE && extents != XCB_ATOM_NONE && managerSupports(c, request)) found = {c, request, extents};
        return found;
    }();
    return m.connection ? &m : nullptr;
}

}  // namespace
#endif

void prepareFrameRequests()
{
#ifdef TOLVANE_HAVE_XCB
    manager();
#endif
}

FrameRequest::FrameRequest(QWidget* window)
{
#ifdef TOLVANE_HAVE_XCB
    const Manager* m = window ? manager() : nullptr;
    if (!m) return;
    window_ = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = m->request;
    xcb_send_event(m->connection, 0, rootOf(m->connection), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m->connection);
#else
    (void)window;
#endif
}

std::optional<QMargins> FrameRequest::frame()
{
#ifdef TOLVANE_HAVE_XCB
    const Manager* m = manager();
    if (!m || window_ == 0) return std::nullopt;
    const xcb_window_t id = window_;
    window_ = 0;
    // The manager answers by setting the property, as a rule within a
    // millisecond or two; a busy one gets a tenth of a second.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    do {
        if (const std::optional<QMargins> margins = readExtents(m->connection, id, m->extents)) return margins;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    } while (std::chrono::steady_clock::now() < until);
#endif
    return std::nullopt;
}

}  // namespace platform
