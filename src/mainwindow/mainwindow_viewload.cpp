// Loading the whole view from the store, which also pushes every stored value
// the unit knows to it: at the end of construction, on the first present tick
// after start or an absence, after a scene load and after a settings reset.
#include "mainwindow.h"

#include "datamanager.h"

void MainWindow::initWindowView()
{
    // The device layer forgets what it sent, so every value below reaches the
    // unit again, also when unchanged.
    dm.initializeParameterForKxDevice();
    initLevelMeter();
    // The loaders of the effect records, reverb, strip states, sends, faders,
    // pans, master strip and names follow here in their order.
    initLineOutSettings();
    // Preamp input, computer out and true bypass follow here.
}
