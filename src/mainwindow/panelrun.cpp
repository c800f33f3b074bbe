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
    return kxRunWindowSession([&app] {
        MainWindow window;
        window.show();
        return app.exec();
    });
}

int kxRunWindowSession(const std::function<int()> &session)
{
    // In place before the window is built: from here on a signal quits
    // through the event loop and the store's end, and web links open
    // through the panel's one place that starts programs.
    TerminationSignals termination;
    WebLinkOpener webLinks;
    const int result = session();
    // The store ends here, while the application object lives: what is
    // still unwritten gets one more try (given up when it fails, and named
    // on standard error: the exit status is then 1), the writer finishes
    // what it holds (the window's geometry, a write a flush stopped waiting
    // for) while the disk answers and is joined; one the system keeps stuck
    // ends the process at once, its temporary file cleared at the next start.
    return DataManager::end(result);
}
