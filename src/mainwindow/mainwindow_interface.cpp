// The Interface page's settings (clock source, internal rate, coaxial output
// format), the Output page's preamp input mode and computer-out switch, and
// the mixer's true bypass. Each handler stores its setting and sends it
// through the store.
#include "mainwindow.h"

#include "channelcontrol.h"
#include "channeltable.h"
#include "datamanager.h"
#include "stripwidgetnames.h"
#include "ui_mainwindow.h"
#include "windowstyles.h"

#include <QPushButton>
#include <QLabel>

namespace {

// The editors' 15 readings, hidden while the mixer is bypassed.
const char *const kValueDisplays[] = {
    "label_HighGainDisp",   "label_HighFreqDisp",    "label_LowGainDisp",
    "label_LowFreqDisp",    "label_HighMidGainDisp", "label_HighMidFreqDisp",
    "label_LowMidGainDisp", "label_LowMidFreqDisp",  "label_HighMidQDisp",
    "label_LowMidQDisp",    "label_ReleaseDisp",     "label_RatioDisp",
    "label_ThresholdDisp",  "label_GainDisp",        "label_AttackDisp",
};

const QString kInternalClock = QStringLiteral("INTERNAL");

} // namespace

void MainWindow::findBypassWidgets()
{
    // By pair: the four phase buttons (odd, even, linked left and right),
    // then the EQ and the compressor buttons of the three strips.
    const auto name = [](StripWidget::Kind widget, int row) {
        return QString::fromStdString(stripWidgetName(widget, row));
    };
    for (int pair = 0; pair < kPairCount; ++pair) {
        const int odd = channelRow(2 * pair);
        const int even = channelRow(2 * pair + 1);
        const int linked = pairRow(pair);
        const QStringList names{name(StripWidget::Phase, odd),
                                name(StripWidget::Phase, even),
                                QString::fromStdString(linkedCopyName(StripWidget::Phase, odd)),
                                QString::fromStdString(linkedCopyName(StripWidget::Phase, even)),
                                name(StripWidget::Eq, odd),
                                name(StripWidget::Eq, even),
                                name(StripWidget::Eq, linked),
                                name(StripWidget::Comp, odd),
                                name(StripWidget::Comp, even),
                                name(StripWidget::Comp, linked)};
        for (const QString &buttonName : names) {
            if (QWidget *button = formObject<QWidget>(buttonName))
                stripButtons << button;
        }
    }
    for (int row = 0; row < kTrackKeyCount; ++row) {
        // Kept by row, also when missing, so the row still names the key.
        selectButtons << formObject<QWidget>(QLatin1String(kChannelTable[row].selectButton));
    }
    for (const char *name : kValueDisplays) {
        if (QWidget *display = formObject<QWidget>(QLatin1String(name)))
            valueDisplays << display;
    }
    reportMissingObjects(QStringLiteral("true-bypass widgets"));
}

void MainWindow::on_cB_SampleClockSource_currentIndexChanged(QString text)
{
    // At most one change a second: the next one-second tick enables it again.
    ui->cB_SampleClockSource->setEnabled(false);
    dm.notifySampleClockSource(text);
    const bool available = internalRateAvailable(text);
    showInternalRateAvailable(available);
    // With the internal clock the unit runs at the rate the combo shows.
    if (available)
        dm.notifyInternalSampleRate(ui->cB_InternalSampleRate->currentText());
    showClockLockFor(text);
}

void MainWindow::showClockLockFor(const QString &clockSource)
{
    // With the internal clock there is no input to lock to.
    if (clockSource == kInternalClock)
        greyDigitalInputStatus();
    else
        ui->label_DigitalInputStatus->setStyleSheet(kCaptionAvailableStyle);
}

void MainWindow::on_cB_InternalSampleRate_currentIndexChanged(QString text)
{
    // Disabled until the next one-second tick, so the unit settles first.
    ui->cB_InternalSampleRate->setEnabled(false);
    bSampleRateLittleTime = true;
    dm.notifyInternalSampleRate(text);
}

void MainWindow::on_cB_DigitalOutput_currentIndexChanged(QString text)
{
    dm.notifyDigitalOutputFormat(text);
}

void MainWindow::setPreAmpInputs(bool digital)
{
    const int page = ui->stackedWidget_PreAmp->currentIndex();
    const bool onDigital = page >= kPreAmpPagesPerInputs && page < 2 * kPreAmpPagesPerInputs;
    const bool onAnalog = page >= 0 && page < kPreAmpPagesPerInputs;
    if (digital && onAnalog)
        ui->stackedWidget_PreAmp->setCurrentIndex(page + kPreAmpPagesPerInputs);
    else if (!digital && onDigital)
        ui->stackedWidget_PreAmp->setCurrentIndex(page - kPreAmpPagesPerInputs);
    dm.notifyPreAmpMode(digital ? 1 : 0);
}

void MainWindow::on_cB_ToStereoBus_clicked(bool checked)
{
    // The picture button follows the check box but stays inert.
    ui->pB_ToStereoBus->setEnabled(true);
    ui->pB_ToStereoBus->setChecked(checked);
    ui->pB_ToStereoBus->setEnabled(false);
    dm.notifyComputerOutToStereoBus(checked);
}

void MainWindow::setTrueBypass(bool on)
{
    enableMixerButton(!on);
    enableEqCompGraph(!on);
    // Band 4 has no effects, and a whole-view load there (a reconnect or
    // scene load at an unchanged rate) is not followed by the band layout:
    // bypass off must not bring back the strip buttons and the readings over
    // the disabled-effects picture. Leaving band 4 shows them again.
    if (!on && settingsPanelFs == RATE_BAND_4X) {
        enableMixerButton(false);
        for (QWidget *display : qAsConst(valueDisplays))
            display->hide();
    }
    dm.setMixerTrueBypass(on);
}

void MainWindow::enableMixerButton(bool on)
{
    for (QWidget *button : qAsConst(stripButtons))
        button->setEnabled(on);
}

void MainWindow::enableEqCompGraph(bool on)
{
    if (!on) {
        // The selected strip's button unchecked, then its select slot, which
        // drops the selection as a click would.
        const StripPairTable::Place place = StripPairTable::find(ChannelControl::selectedCh);
        if (place.found) {
            stripPairs[place.link].strip[place.side].select->setChecked(false);
            stripSelectClicked(place.link, place.side);
        }
    }
    for (QWidget *button : qAsConst(selectButtons)) {
        if (button)
            button->setEnabled(on);
    }
    for (QWidget *display : qAsConst(valueDisplays))
        display->setVisible(on);
    const QString graphText = on ? QString() : QStringLiteral("Bypass");
    ui->label_Equalizer->setText(graphText);
    ui->label_Compressor->setText(graphText);
}
