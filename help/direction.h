// direction, the help window: the program's fixed help text in a scrolling
// box and a "Done" button that gives the main window back.
//
// The main window's Help menu shows it and then disables the main window; it
// places itself on the main window's top-left corner when it loads. "Done",
// and a close request from the window system as well, enables the main window
// again and unloads this one. The text comes from the embedded resources.
#pragma once

#include "platform/forms.h"

namespace help {

class direction : public platform::Form {
public:
    explicit direction(platform::Form& mainWindow);

    // ---- controls ----
    platform::TextBox Text1;          // the help text
    platform::CommandButton Command1; // "Done"

    // ---- handlers ----
    void Form_Load() override;
    void Command1_Click();

protected:
    void createControls() override;
    void closeRequested() override;

private:
    platform::Form& Garage;
};

}  // namespace help
