// Loading the whole view from the store, which also pushes every stored value
// the unit knows to it: at the end of construction, on the first present tick
// after start or an absence, after a scene load and after a settings reset.
//
// The loaders of the strips walk the strip pair table's rows (stripPairs,
// resolved once after the form is built); what it lacks, the master strip's
// send rows and the channel name fields, is found here once by name.
#include "mainwindow.h"

#include "datamanager.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPushButton>

void MainWindow::initWindowView()
{
    const DataManager::LoadingView loading;
    if (!viewRowsFound)
        findViewRows();
    // 1. The device layer forgets what it sent, so every value below reaches
    // the unit again, also when unchanged.
    dm.initializeParameterForKxDevice();
    // 2. Peak lamps hidden.
    initLevelMeter();
    // 3-5. The channels' EQ, compressor and send records.
    loadEqParameter();
    loadCompParameter();
    loadSendParameter();
    // 6. Reverb switch off for now, so that restoring the type (7) does not
    // send it; the master strip load (17) sets it from the store and sends it.
    ui->pB_masterReverb->setChecked(false);
    // 7. The stored reverb type, its picture and its three values.
    loadReverbMode();
    // 8-14. Strip states; the sends between the switches and solo.
    initTrackLink();
    initTrackPhase();
    initTrackEq();
    initTrackComp();
    initSend();
    initTrackSolo();
    initTrackMute();
    // 15-17. Faders, pans, the master strip.
    initFader();
    initPan();
    initMaster();
    // 18. Every strip's EQ and compressor switch: how the records reach the unit.
    sendEqCompSwitches();
    // 19. Channel names (nothing goes to the unit).
    loadChannelNames();
    // 20. The line outputs of the current mode.
    initLineOutSettings();
    // 21. Mic-preamp inputs. Checking a radio button by program runs no
    // click slot: each is called.
    if (dm.getPreAmpMode() != 0) {
        ui->rB_DigitalInputs->setChecked(true);
        on_rB_DigitalInputs_clicked();
    } else {
        ui->rB_AnalogInputs->setChecked(true);
        on_rB_AnalogInputs_clicked();
    }
    // 22. Computer out to the stereo bus.
    const bool computerOut = dm.getComputerOutToStereoBus();
    ui->cB_ToStereoBus->setChecked(computerOut);
    on_cB_ToStereoBus_clicked(computerOut);
    // 23. Mixer true bypass.
    const bool trueBypass = dm.getMixerTrueBypass();
    (trueBypass ? ui->rB_MixerTrueBypass_on : ui->rB_MixerTrueBypass_off)->setChecked(true);
    setTrueBypass(trueBypass);
    // 24. The scene-memory menus' titles.
    loadSceneName();
}

void MainWindow::loadChannelNames()
{
    for (int i = 0; i < kChannelCount; ++i)
        stripPairs.channelAt(i).nameField->setText(
            dm.getChannelName(QLatin1String(kChannelTable[i].key)));
}

void MainWindow::findViewRows()
{
    viewRowsFound = true;
    for (int s = 0; s < kSendCount; ++s) {
        const int bus = kSends[s].bus;
        masterSendRows[s] = {
            kSends[s].send,
            formObject<DialControlSend>(QStringLiteral("label_Send%1KnobMaster").arg(bus)),
            formObject<QLabel>(QStringLiteral("label_Send%1DisplayMaster").arg(bus))};
    }
    masterSendRows[kSendCount] = {
        kSendReturn, formObject<DialControlSend>(QStringLiteral("label_SendKnobReturn")),
        formObject<QLabel>(QStringLiteral("label_SendDisplayReturn"))};
    reportMissingObjects(QStringLiteral("master send widgets of the view load"));
}
