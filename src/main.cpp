// The panel: one application object and one main window over the global
// parameter store, whose device worker has been running since static
// initialisation. Linux has no App Nap, so nothing keeps the polls awake.
// A termination signal ends the event loop like the menu's quit, so the
// settings reach their file on a logout or shutdown too.
#include "datamanager.h"
#include "desktopstyle.h"
#include "mainwindow.h"
#include "terminationsignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopStyle::install();
    TerminationSignals termination;
    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    // Settings that could not be saved make the exit a failure.
    if (!DataManager::writeSettingsBack() && DataManager::settingsChangesPending() && result == 0)
        result = 1;
    return result;
}
