// The fast clock: presence poll with the reconnect reload, the meter feed and
// the peak-hold countdown (100 ms); the low-cut display.
//
// Presence is seen one tick late: each tick asks the device worker again and
// reads the answer to an earlier question. A pulled unit still counts as
// present until a transfer fails and the device-name slot drops the selection,
// so a quick replug may never be read as absent: the answer's generation (a
// number per opening of the unit by the device table) tells it apart.
#include "mainwindow.h"

#include "datamanager.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr uint32_t kNoGainReduction = 0x7fff;
constexpr int kBusLeftSlot = 40;
constexpr int kBusLeftValue = 20;      // fromKxMeter index of the stereo bus left
constexpr uint8_t kPeakHoldTicks = 10; // present ticks per countdown step

// Bar and lamp object names of the meter slots past the strips': the stereo
// bus, then the reduction bar, which has no lamp.
struct MeterSlotNames {
    QString bar;
    QString lamp;
};
MeterSlotNames busMeterNames(int slot)
{
    if (slot == MainWindow::kGrSlot)
        return {QStringLiteral("label_GRMeter"), QString()};
    const QString stem =
        slot == kBusLeftSlot ? QStringLiteral("MasterL") : QStringLiteral("MasterR");
    return {QStringLiteral("label_LevelMeter") + stem, QStringLiteral("label_Peak") + stem};
}

} // namespace

void MainWindow::timerInterrupt_100ms()
{
    if (!meterParamFilled)
        fillMeterParam();

    if (!dm.queryExistDevice()) {
        if (!settingReload)
            return; // still absent: nothing moves, nothing is asked
        settingReload = false;
        if (settingsPanelMode == KXMSG_DSPMODE_AUDIO_INTERFACE) {
            // A modal loop inside this slot would stop this timer until the box
            // closes: open it once the tick has returned.
            QMetaObject::invokeMethod(this, &MainWindow::warnUsbDisconnected, Qt::QueuedConnection);
        }
        std::fill(fromKxMeter, fromKxMeter + kGrValue, 0);
        fromKxMeter[kGrValue] = kNoGainReduction;
        return;
    }

    // A unit unplugged and plugged back within a tick or two is never read as
    // absent, but the device table opened it anew: it has been reset as well.
    const uint32_t generation = dm.device().presentGeneration();
    const bool reopened = generation != 0 && generation != reloadedGeneration;
    if (!settingReload || reopened) {
        // First present tick at start-up, after an absence or after a replug:
        // the unit may have been reset, so it gets the whole view and the
        // interface settings again.
        if (generation != 0)
            reloadedGeneration = generation;
        markPhase("unitfound");
        // The unit's name, firmware and state are asked for now, not at the
        // next second: the questions travel ahead of the reload's settings.
        requestStatus();
        settingReload = true;
        showStoredSettings();
    }

    // A linked page's left and right bars show its two channels' levels.
    for (int pair = 0; pair < kPairCount; ++pair) {
        const int slot = 4 * pair;
        const auto odd = static_cast<uint16_t>(fromKxMeter[2 * pair]);
        const auto even = static_cast<uint16_t>(fromKxMeter[2 * pair + 1]);
        meterParam[slot].level = odd;
        meterParam[slot + 1].level = even;
        meterParam[slot + 2].level = odd;
        meterParam[slot + 3].level = even;
    }
    meterParam[kBusLeftSlot].level = static_cast<uint16_t>(fromKxMeter[kBusLeftValue]);
    meterParam[kBusLeftSlot + 1].level = static_cast<uint16_t>(fromKxMeter[kBusLeftValue + 1]);
    if (meterBarsComplete)
        drawLevelMeter.notifyLevelMeterValue(meterParam);
    dm.getLevelMeter();

    if (ChannelControl::selectedCh != QLatin1String("none")) {
        const uint8_t channel = channelControl.exChangeToChParam(ChannelControl::selectedCh);
        if (channel != NO_TRACK_NUM) {
            levelMeter &gr = meterParam[kGrSlot];
            gr.level = settingsPanelFs == RATE_BAND_4X // no effects: no reduction shown
                           ? kNoGainReduction
                           : static_cast<uint16_t>(fromKxMeter[kGrValue]);
            drawLevelMeter.notifyGRMeterValue(gr);
            // Still asked at 176.4/192 kHz; only the display is held.
            dm.getGrMeter(channel);
        }
    }

    countDownPeakHolds();
}

void MainWindow::showStoredSettings()
{
    // The stored internal rate is read first: selecting "INTERNAL" below
    // runs the clock-source handler, which stores the rate combo's shown
    // text over it.
    const DataManager::LoadingView loading;
    const QString storedRate = dm.getInternalSampleRate();
    initWindowView();
    const QString clockSource = dm.getSampleClockSource();
    ui->cB_SampleClockSource->setCurrentText(clockSource);
    dm.notifySampleClockSource(clockSource);
    if (settingsPanelMode == KXMSG_DSPMODE_DIGITAL_MIXER &&
        dm.getSampleClockSource() == QLatin1String("INTERNAL")) {
        ui->cB_InternalSampleRate->setCurrentText(storedRate);
        dm.notifyInternalSampleRate(storedRate);
    }
    const QString outputFormat = dm.getDigitalOutputFormat();
    ui->cB_DigitalOutput->setCurrentText(outputFormat);
    dm.notifyDigitalOutputFormat(outputFormat);
}

// The engine sets a lit lamp's hold to 2, so a lamp goes out 10 to 19 present
// ticks after its bar last reached the top.
void MainWindow::countDownPeakHolds()
{
    if (++interruptCounter < kPeakHoldTicks)
        return;
    interruptCounter = 0;
    for (int slot = 0; slot < DrawLevelMeter::kSlots; ++slot) {
        levelMeter &m = meterParam[slot];
        if (m.peakHold == 0)
            continue;
        --m.peakHold;
        if (m.peakHold == 0 && m.peakLamp)
            m.peakLamp->hide();
    }
}

void MainWindow::fillMeterParam()
{
    meterParamFilled = true;
    meterBarsComplete = true;
    for (int slot = 0; slot < kMeterSlots; ++slot) {
        levelMeter &m = meterParam[slot];
        m = levelMeter();
        if (slot < kBusLeftSlot) {
            // Per pair the odd and even channel's mono bars, then the linked
            // page's left and right bars.
            const PairChannel &channel = stripPairs[slot / 4].channel[size_t(slot % 2)];
            const size_t view = size_t(slot % 4 / 2);
            m.meterBar = channel.levelBar[view];
            m.peakLamp = channel.peakLamp[view];
        } else {
            const MeterSlotNames names = busMeterNames(slot);
            m.meterBar = formObject<QLabel>(names.bar);
            if (!names.lamp.isEmpty())
                m.peakLamp = formObject<QLabel>(names.lamp);
        }
        if (slot < DrawLevelMeter::kSlots && (!m.meterBar || !m.peakLamp))
            meterBarsComplete = false;
        const int tallest = slot == kGrSlot ? DrawLevelMeter::tallestGrBar()
                                            : DrawLevelMeter::tallestLevelBar();
        DrawLevelMeter::markOpaqueBar(m.meterBar, tallest);
        DrawLevelMeter::markOpaqueBackdrop(m.meterBar, tallest, slot == kGrSlot);
    }
    // Without every bar and lamp the engine is not fed; the levels still are.
    reportMissingObjects(QStringLiteral("meter objects"));
}

void MainWindow::initLevelMeter()
{
    if (!meterParamFilled)
        fillMeterParam();
    for (int slot = 0; slot < DrawLevelMeter::kSlots; ++slot) {
        if (QLabel *lamp = meterParam[slot].peakLamp)
            lamp->hide();
    }
}

void MainWindow::slt_RecvLevelMeter(kxmsg_data_ch_t type, uint8_t number, uint32_t value)
{
    if (type == KXMSG_CH_INPUT && number >= 1 && number <= kChannelCount)
        fromKxMeter[number - 1] = value;
    else if (type == KXMSG_CH_STEREOBUS && (number == 1 || number == 2))
        fromKxMeter[kBusLeftValue + number - 1] = value;
    // Meters are read as fast as the unit answers; the bars move on the tick.
    dm.getLevelMeter();
}

void MainWindow::slt_RecvGRMeter(kxmsg_data_ch_t type, uint8_t number, uint32_t value)
{
    // The tick asks for one input channel only; any other answer is dropped.
    if (type == KXMSG_CH_INPUT && number >= 1 && number <= kChannelCount)
        fromKxMeter[kGrValue] = value;
}

void MainWindow::holdLowGainForLowCut()
{
    // The low band's gain means nothing while the low-cut filter replaces it.
    lowCutReading.hold();
}

void MainWindow::warnUsbDisconnected()
{
    QMessageBox::warning(this, tr("USB Disconnected"), tr("- Kx-Tova -\n Please insert USB cable"),
                         QMessageBox::Ok);
}
