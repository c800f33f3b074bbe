// Loading the whole view from the store, which also pushes every stored value
// the unit knows to it: at the end of construction, on the first present tick
// after start or an absence, after a scene load and after a settings reset.
#include "mainwindow.h"

#include "datamanager.h"
#include "ui_mainwindow.h"

void MainWindow::initWindowView()
{
    // The device layer forgets what it sent, so every value below reaches the
    // unit again, also when unchanged.
    dm.initializeParameterForKxDevice();
    initLevelMeter();
    // The loaders of the effect records, reverb, strip states, sends, faders,
    // pans, master strip and names follow here in their order.
    initLineOutSettings();
    // Checking a radio button by program runs no click slot: each is called.
    if (dm.getPreAmpMode() != 0) {
        ui->rB_DigitalInputs->setChecked(true);
        on_rB_DigitalInputs_clicked();
    } else {
        ui->rB_AnalogInputs->setChecked(true);
        on_rB_AnalogInputs_clicked();
    }
    const bool computerOut = dm.getComputerOutToStereoBus();
    ui->cB_ToStereoBus->setChecked(computerOut);
    on_cB_ToStereoBus_clicked(computerOut);
    const bool trueBypass = dm.getMixerTrueBypass();
    (trueBypass ? ui->rB_MixerTrueBypass_on : ui->rB_MixerTrueBypass_off)->setChecked(true);
    setTrueBypass(trueBypass);
}
