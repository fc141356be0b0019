// Form1, the construction-details window: one design's header values, the
// armour of its eight locations beside the chassis' limits, the named
// equipment of every location's critical slots, and the light-red cheat marks.
//
// The main window's Details button shows it (which loads it) and then hides
// itself; the load handler places the window on the main window's top-left
// corner and reads the selected design. Back shows the main window again and
// unloads this one; a close request from the window system does the same. A
// design that cannot be read is reported in a message and the window does not
// open. Reading the file, naming the slots, the limit table, the name scan and
// the marks themselves are plain logic (record.h, locations.h, limits.h); this
// class only copies their results into its controls.
#pragma once

#include "details/locations.h"
#include "details/record.h"
#include "platform/forms.h"

#include <QString>
#include <cstdint>
#include <string>

namespace details {

class Form1 : public platform::Form {
public:
    Form1();

    // The main window this one returns to (may be null).
    void setMainWindow(platform::Form* form) { Garage = form; }

    // ---- controls ----
    // Location lists.
    platform::ListBox Headlist, Rtorsolist, Ctorsolist, Ltorsolist, Rarmlist, Larmlist, Rleglist, Lleglist;
    // Location headings.
    platform::Label labelh, labelrt, labelct, Labellt, labelra, labella, labelrl, labelll;
    // Limit boxes: the chassis' armour limit of each location.
    platform::Label lha, lrta, lcta, llta, lraa, llaa, lrla, llla;
    // Armour boxes: the design's armour of each location.
    platform::Label lhb, lrtb, lctb, lltb, lrab, llab, lrlb, lllb;
    // Value captions and value boxes.
    platform::Label label1, Label2, Label3, Label4, Label5, Label6;
    platform::Label tonlabel, englabel, jjlabel, hslabel, weplabel, ammolabel;
    // Back.
    platform::CommandButton Command1;

    // ---- window-level state (kept while the window is unloaded) ----
    QString mekfile;            // the design shown, copied from the selected design file
    std::string chassis;        // its first three characters
    Record record;              // mekdata and meksize as read
    std::int16_t cnt = 0;       // after each location reader: that location's slot count
    std::int16_t itempos = 0;   // index of the high byte of the slot code getitem names
    std::string itemname;       // the name getitem found; empty between rows
    std::string mechname;       // Getname appends to it; Back empties it
    std::int16_t ltfront = 0, ltrear = 0, rtfront = 0, rtrear = 0, ctfront = 0, ctrear = 0;
    std::int16_t maxengine = 0; // the chassis' engine limit

    // ---- routines ----
    void File1_Click();   // reads the design and fills and marks every control
    void getarmor();      // limit boxes and caption
    void gethead();
    void getrtorso();
    void getltorso();
    void getctorso();
    void getlarm();
    void getrarm();
    void getlleg();
    void getrleg();
    void getitem();       // names the slot code at itempos into itemname
    void Getname();       // appends the design's mech name to mechname
    void getengine();     // the chassis' engine limit into maxengine

    // ---- handlers ----
    void Command1_Click();
    void Command1_MouseDown(int button, int shift, float x, float y);
    void Form_Load() override;

protected:
    void createControls() override;
    void closeRequested() override;

private:
    void readLocationInto(platform::ListBox& list, Location location);

    platform::Form* Garage = nullptr;
};

}  // namespace details
