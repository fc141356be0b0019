// The window manager's frame around a top-level window: its widths on the four
// sides, which the forms add to a window's client area to give its outer size
// and place. A window manager tells them once the window is mapped; on X11 we
// ask it for them before the window is first shown (_NET_REQUEST_FRAME_EXTENTS),
// so that a window's first size and place already count its frame. Under no
// window manager, on the offscreen platform, or where the manager does not
// answer, the frame is unknown before the map and taken as none.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace platform {

// The frame `window` will get: asks the window manager and waits a few
// milliseconds for its answer. `window` must be a top-level widget that is
// not yet shown; its native window is created when needed.
std::optional<QMargins> requestFrameExtents(QWidget* window);

}  // namespace platform
