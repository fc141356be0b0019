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

// A question to the window manager: the frame `window` will get. The window
// must be a top-level widget that is not yet shown; its native window is made
// when needed. The question goes out when the request is made, and frame()
// takes the answer, waiting a few milliseconds at most, so that the caller can
// make the window's controls while the manager answers.
class FrameRequest {
public:
    explicit FrameRequest(QWidget* window);
    std::optional<QMargins> frame();

private:
    unsigned window_ = 0;  // the native window asked about; 0 when nothing was asked
};

// Finds out once per run whether the window manager answers such questions,
// so that the first request does not wait for that too. Called while the
// splash shows.
void prepareFrameRequests();

}  // namespace platform
