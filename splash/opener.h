// opener, the start-up splash: a frameless window with the product's
// background picture and the makers' emblem turning in its top-left corner.
// Its timer steps the twenty frames (0..19, then 1..19 twice, then 1: 59 ticks)
// and then shows the main window, whose load handler unloads the splash.
//
// The splash knows the main window only as a form to show; it takes no input,
// and a close request from the window system is refused (the hand-over still
// comes after the 59th tick, so the program is never left without a window).
#pragma once

#include "platform/forms.h"
#include "resources/framecount.h"

#include <QPixmap>
#include <array>
#include <cstdint>

namespace splash {

inline constexpr int kFrames = resources::kFrameCount;

class opener : public platform::Form {
public:
    explicit opener(platform::Form& mainWindow);

    // ---- controls ----
    std::array<platform::PictureBox, kFrames> Picture1;  // (0) shows, the rest hold frames
    platform::Timer Timer2;

    // ---- window-level state ----
    std::int16_t framenum = 0;   // the frame the next tick puts on show
    std::int16_t passcount = 0;  // how often framenum has wrapped

    // ---- handlers ----
    void Timer2_Timer();

    // The decoded frame pictures (null until the window is created, and again
    // once it is unloaded).
    const QPixmap& framePicture(int i) const { return frames_[static_cast<std::size_t>(i)]; }

protected:
    void createControls() override;
    void closeRequested() override;

private:
    platform::Form& Garage;
    std::array<QPixmap, kFrames> frames_;
};

}  // namespace splash
