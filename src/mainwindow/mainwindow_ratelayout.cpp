// Sample-rate layouts: the window follows the rate the unit reports. Higher
// rates carry fewer channels (band 2: four ADAT channels; band 4: two digital
// channels and no effects), so strips, line outputs and effect editors are
// hidden and shown by band; in band 4 the two digital channels come from the
// coaxial input or the first optical pair, as chosen on the Interface page.
#include "mainwindow.h"

#include "datamanager.h"
#include "ui_mainwindow.h"
#include "windowstyles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace {

// Rates the unit reports: Hz, text shown, band.
struct RateRow {
    uint32_t hz;
    const char *text;
    RateBand band;
};
constexpr RateRow kRates[] = {
    {44100, "44.1kHz", RATE_BAND_1X},   {48000, "48kHz", RATE_BAND_1X},
    {88200, "88.2kHz", RATE_BAND_2X},   {96000, "96kHz", RATE_BAND_2X},
    {176400, "176.4kHz", RATE_BAND_4X}, {192000, "192kHz", RATE_BAND_4X},
};

// Effect editors, hidden in band 4: EQ (22), compressor (12), reverb (16).
QStringList effectWidgetNames()
{
    QStringList names;
    for (const char *band : {"High", "HighMid", "LowMid", "Low"}) {
        for (const char *kind : {"GainKnob", "GainDisp", "FreqKnob", "FreqDisp"})
            names << QStringLiteral("label_%1%2").arg(QLatin1String(band), QLatin1String(kind));
    }
    names << "label_HighMidQKnob"
          << "label_HighMidQDisp"
          << "label_LowMidQKnob"
          << "label_LowMidQDisp"
          << "label_Equalizer"
          << "pB_LowCutFilter";
    for (const char *knob : {"Threshold", "Ratio", "Gain", "Attack", "Release"})
        names << QStringLiteral("label_%1Knob").arg(QLatin1String(knob))
              << QStringLiteral("label_%1Disp").arg(QLatin1String(knob));
    names << "label_GRMeter"
          << "label_Compressor";
    names << "label_PreDelayKnob"
          << "label_PreDelayDisp"
          << "label_ReverbTimeKnob"
          << "label_ReverbTimeDisp"
          << "label_ReverbDiffKnob"
          << "label_ReverbDiffDisp"
          << "label_SendKnobReturn"
          << "label_SendDisplayReturn"
          << "pB_masterReverb"
          << "label_RvbPicture"
          << "pB_RevHall"
          << "pB_RevRoom"
          << "pB_RevLive"
          << "pB_RevStudio"
          << "pB_RevPlate"
          << "label_Reverb";
    return names;
}

// The last line output a band carries on 13..20, and the ADAT pair stacks it
// shows (of 1_2, 3_4, 5_6, 7_8).
int lastLineOut(RateBand band)
{
    return band == RATE_BAND_4X ? 14 : band == RATE_BAND_2X ? 16 : 20;
}
int adatPairsShown(RateBand band)
{
    return band == RATE_BAND_4X ? 1 : band == RATE_BAND_2X ? 2 : 4;
}

const QString kRadioAvailableStyle =
    QStringLiteral("QRadioButton{color : #AAAAFF; font-size: 14px; font-family: Arial}");
const QString kRadioUnavailableStyle =
    QStringLiteral("QRadioButton{color : gray; font-size: 14px; font-family: Arial}");

// sW_return's pages: the disabled-return picture, the return knob.
constexpr int kReturnDisabled = 0;
constexpr int kReturnEnabled = 1;

} // namespace

void MainWindow::findRateLayoutWidgets()
{
    for (const QString &name : effectWidgetNames()) {
        if (QWidget *widget = formObject<QWidget>(name))
            effectWidgets << widget;
    }
    reportMissingObjects(QStringLiteral("effect editors"));
}

void MainWindow::slt_RecvSampleRate(uint32_t hz)
{
    const RateRow *rate = nullptr;
    for (const RateRow &row : kRates) {
        if (row.hz == hz)
            rate = &row;
    }
    // A rate the panel does not know changes nothing.
    if (!rate)
        return;
    const QString text = QLatin1String(rate->text);
    // The layout follows the unit's report: its stores are a view load's.
    const DataManager::LoadingView loading;
    if (ui->label_IntSampleRate->text() != text) {
        ui->label_IntSampleRate->setText(text);
        setDisableChannel(rate->band);
    }
    settingsPanelFs = rate->band;
}

void MainWindow::setDisableChannel(RateBand band)
{
    const bool effects = band != RATE_BAND_4X;
    setEffectsFunction(effects);
    ui->label_EffectDisable->setVisible(!effects);
    ui->sW_return->setCurrentIndex(effects ? kReturnEnabled : kReturnDisabled);
    if (effects)
        ui->label_SendDisplayReturn->hide();

    QWidget *const adat[] = {ui->sW_channelAdat1_2, ui->sW_channelAdat3_4, ui->sW_channelAdat5_6,
                             ui->sW_channelAdat7_8};
    for (int pair = 0; pair < 4; ++pair)
        adat[pair]->setVisible(pair < adatPairsShown(band));

    // Line outputs 13..20 of the audio-interface page (arrows, then combos),
    // the digital-mixer page's after the warning.
    showLineOutsForBand(kAudioInterfaceRoutes, band);
    showChangeFsMessage(band);
    showLineOutsForBand(kDigitalMixerRoutes, band);

    doSelectDigitalInput(band == RATE_BAND_4X && settingsPanelMode != KXMSG_DSPMODE_MIC_PREAMP);

    ui->stackedWidget_PreAmp->setCurrentIndex(preAmpPageOf(ui->rB_AnalogInputs->isChecked(), band));

    ui->label_MixerTrueBypass->setStyleSheet(effects ? kCaptionAvailableStyle
                                                     : kCaptionUnavailableStyle);
    for (QWidget *widget : {static_cast<QWidget *>(ui->label_MixerTrueBypass),
                            static_cast<QWidget *>(ui->rB_MixerTrueBypass_off),
                            static_cast<QWidget *>(ui->rB_MixerTrueBypass_on)})
        widget->setVisible(effects);

    // True bypass stays in force over the buttons step one enabled, and the
    // unit hears it again.
    if (ui->rB_MixerTrueBypass_on->isChecked())
        setTrueBypass(true);
}

void MainWindow::setEffectsFunction(bool on)
{
    for (QWidget *widget : qAsConst(effectWidgets))
        widget->setVisible(on);
    for (QWidget *button : qAsConst(selectButtons)) {
        if (auto *select = qobject_cast<QAbstractButton *>(button))
            select->setCheckable(on);
    }
    enableMixerButton(on);
}

void MainWindow::showChangeFsMessage(RateBand band)
{
    if (settingsPanelMode != KXMSG_DSPMODE_AUDIO_INTERFACE || band == RATE_BAND_1X)
        return;
    // No status poll while the box is open. The box waits until the reply
    // handling that brought the rate has returned: a modal loop inside it
    // would decode further replies inside this one.
    timer1000ms.stop();
    const QString text = band == RATE_BAND_2X
                             ? QStringLiteral("The sample Clock has been changed.<br>Valid "
                                              "Computer output channels : 1-16.")
                             : QStringLiteral("The sample Clock has been changed.<br>Valid "
                                              "Computer output channels : 1-12.");
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            // The unit answers the rate before the mode: when the same answer
            // reported another mode (as at start-up in digital-mixer mode),
            // the warning, meant for audio-interface mode, is not shown.
            if (settingsPanelMode == KXMSG_DSPMODE_AUDIO_INTERFACE)
                warn(text);
            timer1000ms.start(1000);
        },
        Qt::QueuedConnection);
}

void MainWindow::doSelectDigitalInput(bool on)
{
    ui->label_DigitalInputFor4xFs->setEnabled(on);
    ui->rB_Coaxial->setEnabled(on);
    ui->rB_Optical->setEnabled(on);
    ui->rB_Coaxial->setStyleSheet(on ? kRadioAvailableStyle : kRadioUnavailableStyle);
    ui->rB_Optical->setStyleSheet(on ? kRadioAvailableStyle : kRadioUnavailableStyle);
    ui->label_DigitalInputFor4xFs->setStyleSheet(on ? kCaptionAvailableStyle
                                                    : kCaptionUnavailableStyle);
    if (!on) {
        enableOfCoaxialAndOptical();
        return;
    }
    // The stored choice applied and sent again.
    if (dm.getDigitalInputFor4xFs() == QLatin1String("COAXIAL")) {
        ui->rB_Coaxial->setChecked(true);
        on_rB_Coaxial_clicked();
    } else {
        ui->rB_Optical->setChecked(true);
        on_rB_Optical_clicked();
    }
}

void MainWindow::chooseDigitalInput4x(bool optical)
{
    ui->sW_channelSP1_2->setVisible(!optical);
    ui->sW_channelAdat1_2->setVisible(optical);
    for (int output : {11, 12})
        showLineOut(output, !optical);
    for (int output : {13, 14})
        showLineOut(output, optical);
    dm.notifyDigitalInputFor4xFs(optical ? QStringLiteral("OPTICAL") : QStringLiteral("COAXIAL"));
}

void MainWindow::enableOfCoaxialAndOptical()
{
    ui->sW_channelSP1_2->show();
    ui->sW_channelAdat1_2->show();
    for (int output = 11; output <= 14; ++output)
        showLineOut(output, true);
}

void MainWindow::showLineOutsForBand(OutputPage page, RateBand band)
{
    for (int output = 13; output <= kLineOuts; ++output) {
        if (QLabel *arrow = lineOutRows[output - 1].arrow[page])
            arrow->setVisible(output <= lastLineOut(band));
    }
    for (int output = 13; output <= kLineOuts; ++output) {
        if (QComboBox *combo = lineOutRows[output - 1].combo[page])
            combo->setVisible(output <= lastLineOut(band));
    }
}

void MainWindow::showLineOut(int output, bool shown)
{
    const LineOutRow &row = lineOutRows[output - 1];
    for (int page = 0; page < kRoutingPages; ++page) {
        if (row.arrow[page])
            row.arrow[page]->setVisible(shown);
        if (row.combo[page])
            row.combo[page]->setVisible(shown);
    }
}
