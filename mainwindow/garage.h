// Garage, the main window: the chassis bays of the Mek folder, the view and
// display toggles, the menu commands, the folder operations (Optimize, Move,
// Add, Delete) and the proportional layout.
//
// The window's routines keep the shape the program has always had: handlers
// and procedures without arguments that pass state through the window-level
// variables below. What needs no window lives elsewhere: the name scan
// (namescan.h), the bay rule (bayplan.h), the rename plans and their safe
// execution (folderops.h), and the game's names and chassis (mekscheme/). The
// details, help and About windows are other forms, handed in by the program's
// entry.
#pragma once

#include "mainwindow/bayplan.h"
#include "platform/fileapi.h"
#include "platform/forms.h"

#include <QCursor>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

namespace garage {

struct FolderResult;

class Garage : public platform::Form {
public:
    Garage();

    // The other windows this one opens or unloads (any may be null).
    void setDetailsWindow(platform::Form* form) { Form1 = form; }
    void setHelpWindow(platform::Form* form) { direction = form; }
    void setAboutWindow(platform::Form* form) { About = form; }
    void setSplashWindow(platform::Form* form) { opener = form; }

    // ---- controls ----
    platform::CommandButton Command5;    // view toggle
    platform::CommandButton Command1;    // Optimize / Add
    platform::CommandButton Commdetail;  // Details
    platform::CommandButton Command2;    // Move
    platform::CommandButton Command6;    // Delete
    std::array<platform::Label, kBays> Label1;    // bay headings
    std::array<platform::ListBox, kBays> List1;   // file-name lists
    std::array<platform::ListBox, kBays> list2;   // mech-name lists
    platform::FileListBox filemek;
    platform::ListBox List3;
    platform::Line Line3;
    platform::Menu file, exit, view, help;
    std::array<platform::Menu, 2> display;  // "File name", "Mech name"
    std::array<platform::Menu, 2> topic;    // "Help", "About"
    QCursor MouseIcon;  // the stored pointer image (a red wedge); nothing selects it

    // ---- window-level state ----
    std::int16_t viewmode = 0;   // 0 mech names, 1 file names
    std::int16_t opponents = 0;  // 0 own designs, 1 opponents' designs
    std::int16_t movemode = 0;   // 1 while a Move waits for its target
    std::int16_t selbay = 0, selpos = 0;
    std::int16_t placed = 0;
    std::int16_t curbay = 0, baypos = 0, inbay = 0;
    QString baychassis;
    std::int16_t filecount = 0;
    QString mekfile, chassis, chassisname, mechname;

    // the mech-name reader's variables
    QString openname;
    platform::OFSTRUCT mekof;
    std::int32_t hmek = 0, meksize = 0, bytesread = 0;
    std::array<std::uint8_t, 1000> mekbuf{};

    // sizing
    std::int16_t atminimum = 0;
    std::array<QString, kBays> vislist1, vislist2, vislabel;
    std::int16_t ctlidx = 0;

    // Move
    QString movebase, movetemp, moveorig;

    // ---- routines ----
    void Form_Load() override;  // the rebuild routine
    void clear();
    void heading();
    void Getname();
    void Form_Resize();
    void size();
    void renumber();
    void copy();

    // ---- handlers ----
    void List1_MouseUp(int index, int button, int shift, float x, float y);
    void list2_MouseUp(int index, int button, int shift, float x, float y);
    void Command5_Click();
    void Command1_Click();
    void Commdetail_Click();
    void Command2_Click();
    void Command6_Click();
    void display_Click(int index);
    void topic_Click(int index);
    void exit_Click();

protected:
    void createControls() override;
    void unloading() override;

private:
    void wire();
    void firstLoadSizing();
    void selectionMouseUp(std::array<platform::ListBox, kBays>& clicked,
                          std::array<platform::ListBox, kBays>& other, int index);
    void moveTarget(platform::ListBox& clicked, int index);
    void showMessage(const std::string& message);
    // Shows what a folder operation has to say: its failure, its notice, both
    // in one box, or nothing. True when it showed a box.
    bool tell(const FolderResult& result);
    // Shows a failed folder operation, leaves move mode and rebuilds.
    void reportFailure(const FolderResult& result);

    platform::Form* Form1 = nullptr;
    platform::Form* direction = nullptr;
    platform::Form* About = nullptr;
    platform::Form* opener = nullptr;
};

}  // namespace garage
