// The program's entry: makes the windows (program.h) and shows the first one,
// the splash. The splash hands over to the main window after its animation;
// the main window's first load unloads the splash. The program works on the
// designs in its own folder and ends when its last window is unloaded.
#include "platform/system.h"
#include "program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the windows end the program themselves
    platform::setUpToolkit();
    platform::endOnTerminationSignals();

    app::Program program;
    program.start();
    platform::warmUpToolkit();  // while the splash runs, not inside the main window's first show
    return QApplication::exec();
}
