// About: the box's design, placing and way back.
#include "about.h"

#include "resources/resources.h"

#include <QPixmap>

namespace about {

using platform::ControlDesign;

namespace {

// The stored place (left 1410, top 2955) is replaced by the main window's at load.
const platform::FormDesign kAboutDesign{
    .caption = QStringLiteral("About Tolvane Version ") + QLatin1String(resources::kVersion),
    .left = 1410, .top = 2955,
    .clientWidth = 6270, .clientHeight = 5145,
    .border = platform::FormBorder::Sizable,
    .controlBox = false, .minButton = false, .maxButton = false,
};

// Top to bottom. The one-line labels take the size of their text.
const ControlDesign kPicture1{.left = 120, .top = 1080, .width = 1230, .height = 780};
const ControlDesign kLabel8{.caption = QStringLiteral("April 1997"), .left = 1560, .top = 1080, .autoSize = true};
const ControlDesign kLabel1{.caption = QStringLiteral("Ordvale, Tolvane Version ") + QLatin1String(resources::kVersion), .left = 1560, .top = 1320, .autoSize = true};
const ControlDesign kLabel2{.caption = QStringLiteral("For Windows95"), .left = 1560, .top = 1560, .autoSize = true};
const ControlDesign kLabel6{.caption = QStringLiteral("Programming: the Ordvale group"), .left = 1560, .top = 1800, .autoSize = true};
const ControlDesign kLabel7{.caption = QStringLiteral("Artwork: the Ordvale art team"), .left = 1560, .top = 2040, .autoSize = true};
const ControlDesign kLabel9{.caption = QStringLiteral("Graphics on request: ask where you got Tolvane"), .left = 1545, .top = 2250, .autoSize = true};
const ControlDesign kLabel3{.caption = QStringLiteral("This program is dedicated to:"), .left = 1560, .top = 2640, .autoSize = true};
const ControlDesign kShape1{.left = 1560, .top = 3000, .width = 3495, .height = 375};
const ControlDesign kLabel4{.caption = QStringLiteral("Every MW2 pilot"), .left = 2160, .top = 3000,
                            .font = QStringLiteral("MS Sans Serif"), .fontSize = 12, .bold = true, .autoSize = true};
const ControlDesign kLine{};
const ControlDesign kLabel5{
    .caption = QStringLiteral("Warning: the Ordvale group takes no blame for mechs lost in battle, pilots who "
                              "forget to eject, or sleep lost to the arena. Optimize often, cheat never, and "
                              "keep your heat low."),
    .left = 120, .top = 3720, .width = 3615, .height = 1215};
const ControlDesign kCommand1{.caption = QStringLiteral("OK"), .left = 4920, .top = 4200, .width = 975, .height = 375};

}  // namespace

About::About(platform::Form& mainWindow) : Form(kAboutDesign), Garage(mainWindow)
{
    Command1.Click = [this] { Command1_Click(); };
}

void About::createControls()
{
    Picture1.create(*this, kPicture1, true);
    Picture1.setPicture(QPixmap::fromImage(resources::aboutEmblem()));
    Label8.create(*this, kLabel8);
    Label1.create(*this, kLabel1);
    Label2.create(*this, kLabel2);
    Label6.create(*this, kLabel6);
    Label7.create(*this, kLabel7);
    Label9.create(*this, kLabel9);
    Label3.create(*this, kLabel3);
    Shape1.create(*this, kShape1);
    Label4.create(*this, kLabel4);
    Line1.create(*this, 0, 3600, 6000, 3600, kLine);
    Label5.create(*this, kLabel5);
    Command1.create(*this, kCommand1);
    Line2.create(*this, 0, 5040, 6000, 5040, kLine);
    // The labels, the shape and the lines take no focus.
    setTabOrder({&Picture1, &Command1});
}

void About::Form_Load()
{
    setLeft(Garage.Left());
    setTop(Garage.Top());
}

void About::Command1_Click()
{
    Garage.setEnabled(true);
    Unload();
}

void About::closeRequested()
{
    // Closed by the window system: the same way back as "OK", so the main
    // window is not left disabled.
    Command1_Click();
}

}  // namespace about
