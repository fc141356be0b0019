// The program's five windows, made once for the whole run and each handed the
// others it needs: the main window gets the splash, details, help and About
// windows; each of those sees the main window only as a form. start() shows the
// splash, which hands over to the main window after its animation.
#pragma once

#include "about/about.h"
#include "details/form1.h"
#include "help/direction.h"
#include "mainwindow/garage.h"
#include "splash/opener.h"

namespace app {

class Program {
public:
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void start() { opener.Show(); }

    // Every window object lives for the whole run; each window is created
    // (loaded) only when it is first shown.
    garage::Garage Garage;
    splash::opener opener{Garage};
    details::Form1 Form1;
    help::direction direction{Garage};
    about::About About{Garage};
};

}  // namespace app
