// opener: the splash's design, its frames and the tick that steps them.
#include "opener.h"

#include "resources/resources.h"

namespace splash {

namespace {

const platform::FormDesign kOpenerDesign{
    .caption = QStringLiteral("Form2"),  // never drawn: the window has no title bar
    .left = 2370, .top = 2310, .width = 5940, .height = 4485,
    .border = platform::FormBorder::None,
    .controlBox = false, .minButton = false, .maxButton = false,
    .picture = QString::fromLatin1(resources::kSplashPath),
};

// All twenty boxes share one place; only the display box, Picture1(0), shows.
const platform::ControlDesign kDisplayBox{.left = 0, .top = 0, .width = 2400, .height = 1500};
const platform::ControlDesign kFrameBox{.left = 0, .top = 0, .width = 2400, .height = 1500, .visible = false};

constexpr int kTickMs = 30;
constexpr std::int16_t kLastFrame = 19;
constexpr std::int16_t kPasses = 2;  // hand over once passcount exceeds this

}  // namespace

opener::opener(platform::Form& mainWindow) : Form(kOpenerDesign), Garage(mainWindow)
{
    Timer2.Tick = [this] { Timer2_Timer(); };
}

void opener::createControls()
{
    // Every frame is decoded once, here; a tick only passes pictures around.
    if (frames_[0].isNull())
        for (int i = 0; i < kFrames; ++i) frames_[static_cast<std::size_t>(i)] = QPixmap::fromImage(resources::frame(i));
    for (int i = 0; i < kFrames; ++i) {
        auto& box = Picture1[static_cast<std::size_t>(i)];
        box.create(*this, i == 0 ? kDisplayBox : kFrameBox);
        box.setPicture(frames_[static_cast<std::size_t>(i)]);
    }
    Timer2.create(*this, kTickMs, true);
}

void opener::Timer2_Timer()
{
    if (framenum > kLastFrame) {
        framenum = 1;
        ++passcount;
    }
    Picture1[0].setPicture(Picture1[static_cast<std::size_t>(framenum)].Picture());
    ++framenum;
    if (passcount > kPasses) {
        Timer2.setEnabled(false);
        // The main window's load handler unloads this window from inside the
        // show; nothing of the window is touched after it. Once unloaded, its
        // decoded frames go too: the boxes that shared them go with the window.
        Garage.Show();
        if (!Loaded()) frames_ = {};
    }
}

void opener::closeRequested()
{
    // Refused: the splash ends only by handing over to the main window.
}

}  // namespace splash
