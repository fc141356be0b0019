// direction: the help window's design, placing and way back.
#include "direction.h"

#include "resources/resources.h"

namespace help {

namespace {

using platform::kBlack;
using platform::kLightGrey;

// The stored place (left 540, top 5565) is replaced by the main window's at load.
const platform::FormDesign kDirectionDesign{
    .caption = QStringLiteral("Tolvane Help"),
    .left = 540, .top = 5565,
    .clientWidth = 6855, .clientHeight = 4020,
    .back = kLightGrey,
    .border = platform::FormBorder::Sizable,
    .controlBox = false, .minButton = false, .maxButton = false,
};

const platform::ControlDesign kCommand1{.caption = QStringLiteral("Done"), .left = 2880, .top = 3480, .width = 1215, .height = 375};

// Text1: multi-line, vertical scroll bar only, long lines wrap; the text is
// the embedded help text, so it is read when the box is created.
platform::ControlDesign text1Design()
{
    return {.caption = resources::helpText(), .left = 120, .top = 120, .width = 6615, .height = 3135,
            .back = kLightGrey, .fore = kBlack};
}

}  // namespace

direction::direction(platform::Form& mainWindow) : Form(kDirectionDesign), Garage(mainWindow)
{
    Command1.Click = [this] { Command1_Click(); };
}

void direction::createControls()
{
    Text1.create(*this, text1Design());
    Command1.create(*this, kCommand1);
    setTabOrder({&Text1, &Command1});
}

void direction::Form_Load()
{
    setLeft(Garage.Left());
    setTop(Garage.Top());
}

void direction::Command1_Click()
{
    Garage.setEnabled(true);
    Unload();
}

void direction::closeRequested()
{
    // Closed by the window system: the same way back as "Done", so the main
    // window is not left disabled.
    Command1_Click();
}

}  // namespace help
