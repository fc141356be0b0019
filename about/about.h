// About, the credits box: the program's name, version, date and platform,
// the makers' emblem, the credits, a dedication and a mock warning, with an
// "OK" button that gives the main window back.
//
// The main window's Help menu shows it and then disables the main window; it
// places itself on the main window's top-left corner when it loads. "OK", and
// a close request from the window system as well, enables the main window
// again and unloads the box. Nothing in it is computed.
#pragma once

#include "platform/forms.h"

namespace about {

class About : public platform::Form {
public:
    explicit About(platform::Form& mainWindow);

    // ---- controls ----
    platform::PictureBox Picture1;   // the emblem
    platform::Label Label8, Label1, Label2, Label6, Label7, Label9, Label3;
    platform::Shape Shape1;          // frames Label4
    platform::Label Label4;          // the dedication
    platform::Line Line1;
    platform::Label Label5;          // the warning paragraph
    platform::CommandButton Command1;  // "OK"
    platform::Line Line2;

    // ---- handlers ----
    void Form_Load() override;
    void Command1_Click();

protected:
    void createControls() override;
    void closeRequested() override;

private:
    platform::Form& Garage;
};

}  // namespace about
