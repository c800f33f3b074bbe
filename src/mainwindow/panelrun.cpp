#include "panelrun.h"

#include "datamanager.h"
#include "desktopstyle.h"
#include "mainwindow.h"
#include "settingswriter.h"
#include "terminationsignals.h"

#include <QApplication>

#include <cstdio>

#include <unistd.h>

int kxRunPanel(QApplication &app)
{
    DesktopStyle::install();
    TerminationSignals termination;
    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    // Quit began the way out, if a signal or the close did not: every wait
    // from here shares its one patience.
    DataManager::beginExit();
    // What is still unwritten gets one more try, unless it was given up.
    QString reason;
    if (!DataManager::settingsGivenUp() && !DataManager::writeSettingsBack(&reason) &&
        DataManager::settingsChangesPending())
        DataManager::giveUpUnsavedSettings(reason);
    // Changes that could not be saved make the exit a failure, named once.
    const QString notice = DataManager::takeUnsavedSettingsNotice();
    if (!notice.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(notice));
    if (DataManager::settingsGivenUp() && DataManager::settingsChangesPending() && result == 0)
        result = 1;
    // The writer finishes what it holds (the window's geometry, a write a
    // flush stopped waiting for) while the disk answers; one the system
    // keeps stuck is left, and its temporary file cleared at the next start.
    WriterPatience patience;
    if (!SettingsWriter::instance().waitIdle(patience)) {
        std::fflush(nullptr);
        ::_exit(result);
    }
    return result;
}
