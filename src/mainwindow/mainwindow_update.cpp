// The window's uses of the update checker. The checker is created last by the
// constructor, so every use tests for it.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "updatesoftware.h"

// The checker starts its own thread and the download of the update
// information; what it reports arrives queued, never during construction.
void MainWindow::createUpdateChecker()
{
    updateSoftware = new UpdateSoftware;
}

// Stops the checker's thread and waits for it.
void MainWindow::releaseUpdateChecker()
{
    delete updateSoftware;
    updateSoftware = nullptr;
}

// Closes the three notice windows and cancels a download in progress.
void MainWindow::closeUpdateNotices()
{
    if (updateSoftware)
        updateSoftware->closeAll();
}

// Hands every product name to the firmware check, with the version held now.
void MainWindow::checkFirmwareUpdate(QString name)
{
    if (!updateSoftware)
        return;
    updateSoftware->checkFirmwareInformation(&name, firmVer);
    if (updateFound())
        ui->actionUpdate->setEnabled(true);
}

// The check has finished and found a newer panel or firmware version.
bool MainWindow::updateFound() const
{
    return updateSoftware && updateSoftware->querySoftUpdate();
}
