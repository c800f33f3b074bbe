#include "panelrun.h"

#include "datamanager.h"
#include "desktopstyle.h"
#include "mainwindow.h"
#include "settingswriter.h"
#include "terminationsignals.h"

#include <QApplication>

#include <cstdio>

#include <unistd.h>

namespace {

// How long the exit waits for the settings writer once everything has been
// written or given up: only a sync the system keeps stuck takes longer.
constexpr int kWriterExitWaitMs = 250;

} // namespace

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
    if (!SettingsWriter::instance().waitIdle(QDeadlineTimer(kWriterExitWaitMs))) {
        std::fflush(nullptr);
        ::_exit(result);
    }
    return result;
}
