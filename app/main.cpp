// The program's entry: makes the windows, hands each the others it needs, and
// shows the first one, the splash. The splash hands over to the main window
// after its animation; the main window's first load unloads the splash. The
// program works on the designs in its own folder and ends when its last window
// is unloaded.
#include "about/about.h"
#include "help/direction.h"
#include "mainwindow/garage.h"
#include "splash/opener.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the windows end the program themselves

    // Every window object lives for the whole run; each window is created
    // (loaded) only when it is first shown.
    garage::Garage Garage;
    splash::opener opener(Garage);
    help::direction direction(Garage);
    about::About About(Garage);
    Garage.setSplashWindow(&opener);
    Garage.setHelpWindow(&direction);
    Garage.setAboutWindow(&About);
    // The details window: details::Form1 Form1(Garage); Garage.setDetailsWindow(&Form1);

    opener.Show();
    return QApplication::exec();
}
