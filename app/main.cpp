// The program's entry: makes the windows, hands each the others it needs, and
// shows the first one. The program works on the designs in its own folder.
#include "mainwindow/garage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the windows end the program themselves

    garage::Garage Garage;
    Garage.Show();
    return QApplication::exec();
}
