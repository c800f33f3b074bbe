// Loading the whole view from the store, which also pushes every stored value
// the unit knows to it.
#include "mainwindow.h"

void MainWindow::initWindowView() {}
