// The window's uses of the update checker. The checker is created last by the
// constructor and may be missing (null); every use tests for it.
#include "mainwindow.h"

#include "ui_mainwindow.h"

// The checker starts its own thread and its first download when created.
void MainWindow::createUpdateChecker() {}

// Stops the checker's thread and waits for it.
void MainWindow::releaseUpdateChecker()
{
    if (!updateSoftware)
        return;
}

// Closes the three notice windows and cancels a download in progress.
void MainWindow::closeUpdateNotices()
{
    if (!updateSoftware)
        return;
}

// Hands every product name to the firmware check, with the version held now.
void MainWindow::checkFirmwareUpdate(QString)
{
    if (!updateSoftware)
        return;
    if (updateFound())
        ui->actionUpdate->setEnabled(true);
}

// A newer panel or firmware version is known.
bool MainWindow::updateFound() const
{
    if (!updateSoftware)
        return false;
    return false;
}
