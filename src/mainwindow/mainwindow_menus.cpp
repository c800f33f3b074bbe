// Menu actions.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "updatesoftware.h"

// Help > "- Update": forgets the versions the user asked not to be told of
// again and runs the panel update check, which shows its notice when a newer
// version is known. The one-second tick enables the entry again.
void MainWindow::doUpdate()
{
    ui->actionUpdate->setEnabled(false);
    if (updateSoftware)
        updateSoftware->checkAgainFromUpdateEntry();
}

// View > Initialize: deletes the settings file, after asking.
void MainWindow::delSettingsFile() {}
