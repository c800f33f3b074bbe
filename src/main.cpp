// The panel: one application object and one main window over the global
// parameter store, whose device worker has been running since static
// initialisation. Linux has no App Nap, so nothing keeps the polls awake.
#include "desktopstyle.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopStyle::install();
    MainWindow window;
    window.show();
    return app.exec();
}
