// Operating modes and page navigation: the window follows the mode the unit
// reports (pictures, the mode's Output page and its routing, the internal
// rate's availability) and moves between its three pages.
#include "mainwindow.h"

#include "datamanager.h"
#include "kxconstants.h"
#include "ui_mainwindow.h"
#include "windowstyles.h"

#include <QMessageBox>

namespace {

// Pictures of the three layout classes, shown on the Mixer and Interface pages.
const QString kAudioInterfacePicture =
    QStringLiteral(":/Resource/track/mode/mode_audio-interface.png");
const QString kDigitalMixerPicture = QStringLiteral(":/Resource/track/mode/mode_digital-mixer.png");
const QString kMicPreAmpPicture = QStringLiteral(":/Resource/track/mode/mode_mic-preamp.png");

} // namespace

const char MainWindow::kMixerRefusedFromInterface[] =
    "You cannot change the MIXER tab in MIC PREAMP mode.";
const char MainWindow::kMixerRefusedFromOutput[] = "MIXER is not available in MIC PREAMP mode.";

void MainWindow::slt_RecvOperatingMode(uint8_t mode)
{
    // A mode reported again changes nothing and reloads nothing.
    if (mode == settingsPanelMode)
        return;
    // What the window stores here follows the unit's report, not the user:
    // a view load's stores, which never replace a value the file holds.
    const DataManager::LoadingView loading;
    settingsPanelMode = mode;
    bSampleRateLittleTime = false;

    // Modes outside 1..3 get the audio-interface layout.
    if (mode == KXMSG_DSPMODE_MIC_PREAMP) {
        ui->label_MixerModeDisp->setPixmap(QPixmap(kMicPreAmpPicture));
        ui->label_InterfaceModeDisp->setPixmap(QPixmap(kMicPreAmpPicture));
        // Shown, not stored: the page the user chose comes back at the next start.
        ui->stackedWidget->setCurrentIndex(PANEL_OUTPUT);
        showPreAmpPicture();
        setOutputSettings(kMicPreAmpRoutes);
    } else if (mode == KXMSG_DSPMODE_DIGITAL_MIXER) {
        ui->label_MixerModeDisp->setPixmap(QPixmap(kDigitalMixerPicture));
        ui->label_InterfaceModeDisp->setPixmap(QPixmap(kDigitalMixerPicture));
        setOutputSettings(kDigitalMixerRoutes);
    } else {
        ui->label_MixerModeDisp->setPixmap(QPixmap(kAudioInterfacePicture));
        ui->label_InterfaceModeDisp->setPixmap(QPixmap(kAudioInterfacePicture));
        setOutputSettings(kAudioInterfaceRoutes);
    }

    setInternalRateAvailability();

    if (mode == KXMSG_DSPMODE_MIC_PREAMP)
        doSelectDigitalInput(false);
    else if (settingsPanelFs == RATE_BAND_4X)
        doSelectDigitalInput(true);

    ui->label_BufferSizeDisp->hide();
    ui->label_AudioPeformance->hide();
    ui->hS_BufferSize->hide();
    // Solo and mute keep a stored state per mode: the new mode's are shown
    // and, in modes 1 and 3, sent.
    initTrackSolo();
    initTrackMute();
}

void MainWindow::setInternalRateAvailability()
{
    const bool available = internalRateAvailable(ui->cB_SampleClockSource->currentText());
    showInternalRateAvailable(available);
    // The rate the unit last reported; a text no item carries ("No Device")
    // leaves the combo as it is.
    if (available)
        ui->cB_InternalSampleRate->setCurrentText(ui->label_IntSampleRate->text());
}

bool MainWindow::internalRateAvailable(const QString &clockSource) const
{
    return settingsPanelMode != KXMSG_DSPMODE_AUDIO_INTERFACE &&
           clockSource == QLatin1String("INTERNAL");
}

void MainWindow::showInternalRateAvailable(bool available)
{
    ui->cB_InternalSampleRate->setEnabled(available);
    ui->cB_InternalSampleRate->setStyleSheet(available ? kComboAvailableStyle
                                                       : kComboUnavailableStyle);
    ui->label_InternalSampleRate->setStyleSheet(available ? kCaptionAvailableStyle
                                                          : kCaptionUnavailableStyle);
}

void MainWindow::showPreAmpPicture()
{
    ui->stackedWidget_PreAmp->setCurrentIndex(
        preAmpPageOf(ui->rB_AnalogInputs->isChecked(), settingsPanelFs));
}

void MainWindow::setOutputSettings(OutputPage page)
{
    ui->stackedWidget_Output->setCurrentIndex(page);
    if (page == kAudioInterfaceRoutes) {
        ui->label_MixerModeDisp->setPixmap(QPixmap(kAudioInterfacePicture));
        loadOutput_AudioInterface();
    } else if (page == kDigitalMixerRoutes) {
        ui->label_MixerModeDisp->setPixmap(QPixmap(kDigitalMixerPicture));
        loadOutput_DigitalMixer();
    } else {
        ui->label_MixerModeDisp->setPixmap(QPixmap(kMicPreAmpPicture));
    }
    ui->stackedWidget_Output->setEnabled(true);
}

void MainWindow::initLineOutSettings()
{
    // Mic preamp's routing is fixed: its combos are left alone.
    if (settingsPanelMode == KXMSG_DSPMODE_DIGITAL_MIXER)
        loadOutput_DigitalMixer();
    else if (settingsPanelMode == KXMSG_DSPMODE_AUDIO_INTERFACE)
        loadOutput_AudioInterface();
}

void MainWindow::showPanel(kPanelIndex panel)
{
    ui->stackedWidget->setCurrentIndex(int(panel));
    dm.notifyPanelIndex(panel);
}

void MainWindow::showMixerPanel(const char *refusal)
{
    if (settingsPanelMode == KXMSG_DSPMODE_MIC_PREAMP) {
        warn(QString::fromLatin1(refusal));
        return;
    }
    showPanel(PANEL_MIXER);
}

void MainWindow::on_pB_OutputSettings_clicked()
{
    warn(QStringLiteral("This patching is fixed in MIC PREAMP mode."));
}

void MainWindow::warn(const QString &text)
{
    QMessageBox::warning(this, QString(), text, QMessageBox::Ok);
}
