// Menu actions.
#include "mainwindow.h"

// Help > Update: runs the update check again.
void MainWindow::doUpdate() {}

// View > Initialize: deletes the settings file, after asking.
void MainWindow::delSettingsFile() {}
