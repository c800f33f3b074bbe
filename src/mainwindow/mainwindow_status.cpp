// The one-second status poll and the Interface page's status block: device
// name, firmware version, clock source and clock lock. The texts set here are
// the unit's readings and are not translated.
#include "mainwindow.h"

#include "datamanager.h"
#include "ui_mainwindow.h"
#include "windowstyles.h"

#include <iterator>

namespace {

// What label_IntClockSource shows for a clock source the unit reports (1..4).
const char *const kClockSourceNames[] = {"Internal", "Word", "Coaxial", "Optical"};
const char *const kUnknownClockSource = "None";

const QString kNoDevice = QStringLiteral("No Device");

} // namespace

void MainWindow::timerInterrupt_1000ms()
{
    requestStatus();

    // The Interface combos disable themselves when changed, so that the unit
    // gets at most one change per poll.
    ui->cB_SampleClockSource->setEnabled(true);
    if (bSampleRateLittleTime) {
        bSampleRateLittleTime = false;
        ui->cB_InternalSampleRate->setEnabled(true);
    }
    if (updateFound())
        ui->actionUpdate->setEnabled(true);
}

void MainWindow::requestStatus()
{
    // Each request only marks the question; the answers come back as the
    // device's reply signals. The scheduler packs questions before any
    // setting, so they ride on the next message to the unit.
    dm.getOperatingMode();
    dm.getSampleRate();
    dm.getFirmVersion(); // version, build and product name
    dm.getDigitalInputStatus();
    dm.getClockSource();
}

void MainWindow::slt_RecvDeviceName(QString name)
{
    if (name.isEmpty()) {
        // How a failed transfer is reported: drop the selection so that the
        // next presence question searches USB again.
        ui->label_IntDevice->setText(kNoDevice);
        dm.deselect();
        return;
    }
    ui->label_IntDevice->setText(name);
    checkFirmwareUpdate(name);
}

void MainWindow::slt_RecvFirmVersion(uint16_t version)
{
    if (version == firmVer)
        return;
    firmVer = version;
    showFirmVersion();
}

void MainWindow::slt_RecvFirmBuld(uint16_t build)
{
    if (build == firmBld)
        return;
    firmBld = build;
    showFirmVersion();
}

// "2.10 0039" for version 210, build 39; "No Device" until both are known.
void MainWindow::showFirmVersion()
{
    if (firmVer == 0 || firmBld == 0) {
        ui->label_IntFirmVersion->setText(kNoDevice);
        return;
    }
    ui->label_IntFirmVersion->setText(QStringLiteral("%1.%2 %3")
                                          .arg(firmVer / 100)
                                          .arg(firmVer % 100, 2, 10, QLatin1Char('0'))
                                          .arg(firmBld, 4, 10, QLatin1Char('0')));
}

void MainWindow::slt_RecvDigitalInputStatus(uint8_t locked)
{
    // With the internal clock there is nothing to lock to.
    if (ui->cB_SampleClockSource->currentText() == QLatin1String("INTERNAL"))
        return;
    if (locked) {
        ui->label_IntDigitalInputStatus->setText(QStringLiteral("Locked"));
        ui->label_IntDigitalInputStatus->setStyleSheet(kLockedStyle);
    } else {
        ui->label_IntDigitalInputStatus->setText(QStringLiteral("Unlocked"));
        ui->label_IntDigitalInputStatus->setStyleSheet(kUnlockedStyle);
    }
}

void MainWindow::slt_RecvClockSource(uint8_t source)
{
    const bool known = source >= 1 && source <= std::size(kClockSourceNames);
    ui->label_IntClockSource->setText(
        QLatin1String(known ? kClockSourceNames[source - 1] : kUnknownClockSource));
}

void MainWindow::greyDigitalInputStatus()
{
    ui->label_DigitalInputStatus->setStyleSheet(kCaptionUnavailableStyle);
    ui->label_IntDigitalInputStatus->setText(QString());
}
