#include "panelrun.h"

#include "datamanager.h"
#include "desktopstyle.h"
#include "mainwindow.h"
#include "terminationsignals.h"
#include "weblinkopener.h"

#include <QApplication>

int kxRunPanel(QApplication &app)
{
    DesktopStyle::install();
    TerminationSignals termination;
    WebLinkOpener webLinks;
    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    // The store ends here, while the application object lives: what is
    // still unwritten gets one more try (given up when it fails, and named
    // on standard error: the exit status is then 1), the writer finishes
    // what it holds (the window's geometry, a write a flush stopped waiting
    // for) while the disk answers and is joined; one the system keeps stuck
    // ends the process at once, its temporary file cleared at the next start.
    return DataManager::end(result);
}
